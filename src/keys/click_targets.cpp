#include "keys/click_targets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>
#include <QRegion>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

#include "core/names.h"
#include "drawing/picture_button.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "interaction/movement.h"
#include "interaction/tile_looks.h"
#include "world/catalogue.h"
#include "world/room_names.h"

namespace bramble {

namespace {

// The names of what a click reaches, as the focus ring, reading aloud and a
// screen reader say them.
struct ClickTargets {
    Q_DECLARE_TR_FUNCTIONS(ClickTargets)
};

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

void addFloor(QList<ClickTarget>& out, FloorView* floor)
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

void SendMouse(QWidget* window, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons held)
{
    if (!window || !window->windowHandle())
        return;
    QMouseEvent event(type, local, local, QPointF(ScreenPoint(window, local.toPoint())), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void Click(const ClickTarget& target)
{
    if (!target.widget)
        return;
    // Over it first, as a mouse comes: a way out reads where on it the
    // pointer is.
    QPointer<QWidget> window = target.widget->window();
    const QPointF at = WindowPoint(window, target.at);
    SendMouse(window, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    SendMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    // The release may play a whole scene, and the window may be gone after it.
    if (window)
        SendMouse(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QList<ClickTarget> ClickTargets(QWidget* window)
{
    QList<ClickTarget> out;
    if (!window || !window->isVisible())
        return out;
    // The title's words are painted by the menu itself: each is a part of it.
    if (const auto* painted = dynamic_cast<const PaintedParts*>(window))
        for (int k = 0; k < painted->paintedParts(); ++k)
            out.append({window, k, ScreenPoint(window, painted->partPlace(k).center())});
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
    std::stable_sort(out.begin(), out.end(), [](const ClickTarget& a, const ClickTarget& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    return out;
}

int IndexOf(const QList<ClickTarget>& targets, const ClickTarget& target)
{
    for (int i = 0; i < targets.size(); ++i)
        if (targets[i].sameAs(target))
            return i;
    return -1;
}

namespace {

// A text box is called by the label that stands for it.
QString boxName(const QLineEdit* box)
{
    const QString name = LabelledName(box);
    return name.isEmpty() ? box->placeholderText() : name;
}

QString floorName(const FloorView* floor, int part)
{
    const RoomView& room = floor->room();
    if (part < kFloorHalf) {
        const QString name = KindLabel(room.kindOf(part));
        // Alike things in one room (the frogs round their idol) are told
        // apart by where each stands, as a tile is.
        int alike = 0;
        for (int n = 0; n < room.propCount; ++n)
            alike += KindLabel(room.kindOf(n)) == name ? 1 : 0;
        if (alike < 2 || part >= room.propCount)
            return name;
        const int cell = room.propCell[static_cast<std::size_t>(part)];
        //: The name of one of several alike things in a room (the focus ring, reading aloud, a screen reader).
        //: %1 is what it is ("chanting frog"), %2 the row and %3 the column it stands on, each from 1 to 10.
        return ClickTargets::tr("%1, row %2, column %3").arg(name, QString::number(cell / 10 + 1), QString::number(cell % 10 + 1));
    }
    const int cell = (part - kFloorHalf) / 2, half = (part - kFloorHalf) % 2;
    const QString tile = TileWord(room.tileCode(cell, half)), row = QString::number(cell / 10 + 1),
                  column = QString::number(cell % 10 + 1);
    return half == 0
               //: The name of a floor tile's left half (the focus ring, reading aloud, a screen reader).
               //: %1 is what it shows ("grass"), %2 its row and %3 its column, each from 1 to 10.
               ? ClickTargets::tr("%1, row %2, column %3, left half").arg(tile, row, column)
               //: The name of a floor tile's right half (the focus ring, reading aloud, a screen reader).
               //: %1 is what it shows ("grass"), %2 its row and %3 its column, each from 1 to 10.
               : ClickTargets::tr("%1, row %2, column %3, right half").arg(tile, row, column);
}

// A way out by its direction, and the room it leads to from the one the
// floor beside it shows.
QString arrowName(const ArrowButton* arrow)
{
    const QString way = WayWord(arrow->index());
    const auto* floor = arrow->window()->findChild<const FloorView*>();
    const RoomData* here = floor ? WorldCatalogue().room(floor->room().room) : nullptr;
    QString there = here ? RoomName(here->exits[static_cast<std::size_t>(arrow->index() & 3)].to) : QString();
    if (there.isEmpty())
        //: The name of a way out's arrow (the focus ring, reading aloud, a screen reader). %1 is its direction
        //: ("up-left").
        return ClickTargets::tr("Way out %1").arg(way);
    there[0] = there[0].toLower();
    //: The name of a way out's arrow (the focus ring, reading aloud, a screen reader). %1 is its direction
    //: ("up-left"), %2 the room it leads to, as the room's name with its first letter in lower case ("the kitchen").
    return ClickTargets::tr("Way out %1, to %2").arg(way, there);
}

}  // namespace

QString Unmarked(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\u0001"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

QString ButtonWords(const QAbstractButton* button) { return Unmarked(button->text()); }

QString LabelWords(const QLabel* label)
{
    const QString text = Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText
                             ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                             : label->text();
    // A label of another widget marks its key with "&", as a button does.
    return label->buddy() ? Unmarked(text).simplified() : text.simplified();
}

QString LabelledName(const QWidget* widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    for (const QLabel* label : widget->window()->findChildren<QLabel*>()) {
        if (label->buddy() == widget) {
            QString words = LabelWords(label);
            while (words.endsWith(QLatin1Char(':')))
                words.chop(1);
            return words;
        }
    }
    return {};
}

QString WayWord(int index)
{
    // Said after "Way out" and "No way out", in the names of the exits.
    static const char* const ways[4] = {
        QT_TRANSLATE_NOOP("Ways", "up-left"), QT_TRANSLATE_NOOP("Ways", "down-left"),
        QT_TRANSLATE_NOOP("Ways", "up-right"), QT_TRANSLATE_NOOP("Ways", "down-right")};
    return QCoreApplication::translate("Ways", ways[index & 3]);
}

QString ItemLabel(int item)
{
    // What the player carries, as the screen reader, reading aloud and the
    // focus ring name each: lower case, as said inside a sentence.
    static const char* const labels[] = {
        QT_TRANSLATE_NOOP("Items", "needle"), QT_TRANSLATE_NOOP("Items", "thermometer"),
        QT_TRANSLATE_NOOP("Items", "matches"), QT_TRANSLATE_NOOP("Items", "banana"),
        QT_TRANSLATE_NOOP("Items", "heart"), QT_TRANSLATE_NOOP("Items", "idol"),
        QT_TRANSLATE_NOOP("Items", "scarecrow's head"), QT_TRANSLATE_NOOP("Items", "funnel"),
        QT_TRANSLATE_NOOP("Items", "extension cord"), QT_TRANSLATE_NOOP("Items", "bike chain"),
        QT_TRANSLATE_NOOP("Items", "speckled egg"), QT_TRANSLATE_NOOP("Items", "plain egg"),
        QT_TRANSLATE_NOOP("Items", "golden egg"), "", QT_TRANSLATE_NOOP("Items", "cloak"),
        QT_TRANSLATE_NOOP("Items", "beans"),
    };
    static_assert(std::size(labels) == kItemSlots, "a label for every slot");
    return IsItem(item) ? QCoreApplication::translate("Items", labels[item]) : QString();
}

QString TargetName(const ClickTarget& target)
{
    QWidget* w = target.widget;
    if (!w)
        return {};
    if (const auto* painted = dynamic_cast<const PaintedParts*>(w); painted && target.part >= 0)
        return painted->partName(target.part);
    if (const auto* floor = qobject_cast<const FloorView*>(w))
        return floorName(floor, target.part);
    if (const auto* arrow = qobject_cast<const ArrowButton*>(w))
        return arrowName(arrow);
    if (const auto* list = qobject_cast<const QAbstractItemView*>(w); list && list->model() && target.part >= 0)
        return list->model()->index(target.part, 0, list->rootIndex()).data().toString();
    if (const auto* box = qobject_cast<const QLineEdit*>(w))
        return boxName(box);
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && !button->text().isEmpty())
        return ButtonWords(button);
    return w->toolTip();
}

QRect TargetRect(const ClickTarget& target)
{
    QWidget* w = target.widget;
    if (!w)
        return {};
    QRect local = w->rect();
    if (const auto* painted = dynamic_cast<const PaintedParts*>(w); painted && target.part >= 0) {
        local = painted->partPlace(target.part);
    } else if (const auto* floor = qobject_cast<const FloorView*>(w)) {
        if (target.part < kFloorHalf) {
            local = floor->propRect(target.part);
        } else {
            const int cell = (target.part - kFloorHalf) / 2;
            local = (target.part - kFloorHalf) % 2 == 0 ? floor->leftTileRect(cell) : floor->rightTileRect(cell);
        }
    } else if (auto* list = qobject_cast<QAbstractItemView*>(w); list && list->model() && target.part >= 0) {
        local = list->visualRect(list->model()->index(target.part, 0, list->rootIndex())) &
                list->viewport()->rect();
        return local.isEmpty() ? QRect() : QRect(ScreenPoint(list->viewport(), local.topLeft()), local.size());
    }
    return local.isEmpty() ? QRect() : QRect(ScreenPoint(w, local.topLeft()), local.size());
}

int NearestTarget(const QList<ClickTarget>& targets, QPoint from)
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

int TargetToward(const QList<ClickTarget>& targets, QPoint from, QPoint direction)
{
    // Within a cone of the way (no more aside than ahead) the nearest, a
    // pixel ahead counting twice one aside: the next row down, both genders
    // under a name box, before the button straight below them. Only where
    // nothing lies in the cone, the straightest of what lies that way at
    // all: from the floor down to a way out at the bottom, not sideways
    // to the side bar's button two pixels lower.
    int best = -1, straightest = -1;
    double bestScore = 0, bestSlant = 0, straightestAhead = 0;
    for (int i = 0; i < targets.size(); ++i) {
        const QPoint v = targets[i].at - from;
        const double ahead = v.x() * direction.x() + v.y() * direction.y();
        if (ahead <= 0)
            continue;
        const double aside = std::abs(v.x() * direction.y() - v.y() * direction.x());
        if (aside <= ahead) {
            const double score = 2 * ahead + aside;
            if (best < 0 || score < bestScore) {
                best = i;
                bestScore = score;
            }
        }
        const double slant = aside / ahead;
        if (straightest < 0 || slant < bestSlant || (slant == bestSlant && ahead < straightestAhead)) {
            straightest = i;
            bestSlant = slant;
            straightestAhead = ahead;
        }
    }
    return best >= 0 ? best : straightest;
}

bool OnLayer(const ClickTarget& target, TargetLayer layer)
{
    return (target.part >= kFloorHalf) == (layer == TargetLayer::Floor);
}

int StepToward(const QList<ClickTarget>& targets, QPoint from, QPoint direction, TargetLayer layer)
{
    QList<ClickTarget> among;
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
