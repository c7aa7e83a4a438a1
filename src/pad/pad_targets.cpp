#include "pad/pad_targets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "interaction/movement.h"
#include "menus/title_menu.h"
#include "window/arrow_box.h"
#include "window/floor_view.h"
#include "window/picture_button.h"

namespace bramble {

namespace {

// Where the floor shows: the side bar, the arrows, the talk box and
// whatever else lies over it take their part away.
QRegion uncoveredFloor(const FloorView* floor)
{
    QRegion shown = floor->rect();
    const QWidget* parent = floor->parentWidget();
    if (!parent)
        return shown;
    bool above = false;  // children are stacked in their order, the last on top
    for (const QObject* child : parent->children()) {
        if (child == floor) {
            above = true;
            continue;
        }
        const auto* w = qobject_cast<const QWidget*>(child);
        if (above && w && w->isVisible() && !w->isWindow() && !w->testAttribute(Qt::WA_TransparentForMouseEvents))
            shown -= w->geometry().translated(-floor->pos());
    }
    return shown;
}

void addFloor(QList<PadTarget>& out, FloorView* floor)
{
    const QRegion shown = uncoveredFloor(floor);
    const RoomView& room = floor->room();
    // A prop on its drawn pixels, at the one nearest their middle that a
    // click would reach (nothing stands in front of it there).
    for (int n = 0; n < room.propCount; ++n) {
        const QRect r = floor->propRect(n);
        const int step = std::max(2, r.width() / 24);
        QList<QPoint> reached;
        QPointF sum;
        for (int y = r.top() + step / 2; y <= r.bottom(); y += step)
            for (int x = r.left() + step / 2; x <= r.right(); x += step) {
                const QPoint p(x, y);
                if (shown.contains(p) && floor->targetAt(p).prop == n) {
                    reached << p;
                    sum += p;
                }
            }
        if (reached.isEmpty())
            continue;
        const QPointF middle = sum / reached.size();
        const QPoint best = *std::min_element(reached.begin(), reached.end(), [&](QPoint a, QPoint b) {
            return QLineF(a, middle).length() < QLineF(b, middle).length();
        });
        out.append({floor, n, ScreenPoint(floor, best)});
    }
    // A floor half at the middle of its triangle, where it shows a tile and
    // no prop stands over that middle.
    for (int cell = 0; cell < 100; ++cell)
        for (int half = 0; half < 2; ++half) {
            if (room.tileCode(cell, half) == 0)
                continue;
            const QRect r = half == 0 ? floor->leftTileRect(cell) : floor->rightTileRect(cell);
            const QPoint p(r.left() + (half == 0 ? 2 : 1) * r.width() / 3, r.top() + r.height() / 2);
            if (!shown.contains(p))
                continue;
            const FloorView::Target t = floor->targetAt(p);
            if (t.prop < 0 && t.half && t.half->cell == cell && t.half->half == half)
                out.append({floor, kFloorHalf + cell * 2 + half, ScreenPoint(floor, p)});
        }
}

// An arrow reacts on its outer half: the quarter of it that lies there.
QPoint outerQuarter(const ArrowButton* arrow)
{
    const double w = arrow->width(), h = arrow->height();
    for (const QPointF q : {QPointF(0.25, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.25), QPointF(0.75, 0.75)})
        if (OnOuterHalf(arrow->index(), q.x() * w, q.y() * h, w))
            return QPoint(static_cast<int>(q.x() * w), static_cast<int>(q.y() * h));
    return arrow->rect().center();
}

bool clickable(QWidget* w)
{
    if (auto* image = qobject_cast<PictureButton*>(w))
        return image->clickable();
    if (qobject_cast<QAbstractButton*>(w))
        return w->isEnabled();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->isEnabled() && !edit->isReadOnly();
    return false;
}

// Whether a click at `global` inside `window` lands on `w` (or inside it).
bool reaches(QWidget* window, QWidget* w, QPoint global)
{
    QWidget* hit = window->childAt(WindowPoint(window, global));
    return hit && (hit == w || w->isAncestorOf(hit));
}

}  // namespace

QPoint ScreenPoint(const QWidget* w, QPoint local)
{
    const QWidget* window = w->window();
    return window->geometry().topLeft() + w->mapTo(window, local);
}

QPoint WindowPoint(const QWidget* window, QPoint global) { return global - window->geometry().topLeft(); }

QList<PadTarget> PadTargets(QWidget* window)
{
    QList<PadTarget> out;
    if (!window || !window->isVisible())
        return out;
    // The title's words are painted by the menu itself: each is a part of it.
    if (auto* title = qobject_cast<TitleMenu*>(window))
        for (int k = 0; k < 3; ++k)
            out.append({title, k, ScreenPoint(title, title->word(k).place.center())});
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto* floor = qobject_cast<FloorView*>(w)) {
            addFloor(out, floor);
        } else if (auto* arrow = qobject_cast<ArrowButton*>(w)) {
            const QPoint at = ScreenPoint(arrow, outerQuarter(arrow));
            if (reaches(window, arrow, at))
                out.append({arrow, -1, at});
        } else if (auto* list = qobject_cast<QAbstractItemView*>(w)) {
            if (!list->isEnabled() || !list->model())
                continue;
            const QRect view = list->viewport()->rect();
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                const QRect item = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
                if (!view.contains(item.center()))
                    continue;
                const QPoint at = ScreenPoint(list->viewport(), item.center());
                if (reaches(window, list, at))
                    out.append({list, row, at});
            }
        } else if (clickable(w)) {
            const QPoint at = ScreenPoint(w, w->rect().center());
            if (reaches(window, w, at))
                out.append({w, -1, at});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const PadTarget& a, const PadTarget& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    return out;
}

int NearestTarget(const QList<PadTarget>& targets, QPoint from)
{
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < targets.size(); ++i) {
        const double d = QLineF(from, targets[i].at).length();
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int TargetToward(const QList<PadTarget>& targets, QPoint from, QPoint direction)
{
    // How far ahead, and how far off to the side, which counts double: the
    // next row up is a better "up" than something close by far to the left.
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < targets.size(); ++i) {
        const QPoint v = targets[i].at - from;
        const double ahead = v.x() * direction.x() + v.y() * direction.y();
        if (ahead <= 0)
            continue;
        const double aside = std::abs(v.x() * direction.y() - v.y() * direction.x());
        const double score = ahead + 2 * aside;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

bool OnLayer(const PadTarget& target, PadLayer layer)
{
    return (target.part >= kFloorHalf) == (layer == PadLayer::Floor);
}

int PadStep(const QList<PadTarget>& targets, QPoint from, QPoint direction, PadLayer layer)
{
    QList<PadTarget> among;
    QList<int> index;
    for (int i = 0; i < targets.size(); ++i)
        if (OnLayer(targets[i], layer)) {
            among << targets[i];
            index << i;
        }
    const int i = TargetToward(among, from, direction);
    return i < 0 ? -1 : index[i];
}

}  // namespace bramble
