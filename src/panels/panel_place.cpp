#include "panels/panel_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bramble {

long long DiamondOverlap(const QRect& rect, const QRect& box)
{
    const QRect rows = rect.intersected(box);
    if (rows.isEmpty())
        return 0;
    const double cx = box.x() + box.width() / 2.0, cy = box.y() + box.height() / 2.0;
    const double halfW = box.width() / 2.0, halfH = box.height() / 2.0;
    long long covered = 0;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        // The diamond's width on this row, at the row's middle.
        const double reach = halfW * (1.0 - std::abs(y + 0.5 - cy) / halfH);
        const double left = std::max<double>(rect.left(), cx - reach);
        const double right = std::min<double>(rect.right() + 1, cx + reach);
        if (right > left)
            covered += std::lround(right - left);
    }
    return covered;
}

QPoint KeptOn(const QRect& rect, const QRect& area)
{
    const int x = std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width()));
    const int y = std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height()));
    return {x, y};
}

namespace {
long long area(const QRect& r) { return r.isEmpty() ? 0 : 1LL * r.width() * r.height(); }
}  // namespace

QPoint PanelPlace(const PanelRoom& room, QSize size, bool right)
{
    const int m = room.margin;
    const QRect inside = room.free.adjusted(m, m, -m, -m);
    const QRect& w = room.window;
    // The corners of the window's free room, the near side first, and then
    // the screen beside the window, the near side first.
    const QPoint nearBottom = right ? QPoint(inside.right() + 1 - size.width(), inside.bottom() + 1 - size.height())
                                    : QPoint(inside.left(), inside.bottom() + 1 - size.height());
    const QPoint farBottom = right ? QPoint(inside.left(), nearBottom.y())
                                   : QPoint(inside.right() + 1 - size.width(), nearBottom.y());
    const QPoint nearTop(nearBottom.x(), inside.top()), farTop(farBottom.x(), inside.top());
    const QPoint besideRight(w.right() + 1 + m, inside.top()), besideLeft(w.left() - m - size.width(), inside.top());
    const std::vector<QPoint> tries = right
        ? std::vector<QPoint>{nearBottom, nearTop, farBottom, farTop, besideRight, besideLeft}
        : std::vector<QPoint>{nearBottom, nearTop, farBottom, farTop, besideLeft, besideRight};

    QPoint best;
    long long bestCost = -1;
    for (const QPoint& at : tries) {
        QRect place(at, size);
        // Nothing goes off the screen; a place that had to move to stay on
        // it is judged where it ends up.
        place.moveTopLeft(KeptOn(place, room.screen));
        // Another panel counts as floor many times over: the player reads
        // both at once.
        long long cost = DiamondOverlap(place, room.floor);
        // The side bar, the talk box and the exits count more than the
        // floor: they are what the player clicks most.
        cost += 4 * (area(place.intersected(w)) - area(place.intersected(room.free)));
        for (const QRect& other : room.taken) {
            cost += 8 * area(place.intersected(other));
        }
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = place.topLeft();
        }
    }
    return best;
}

QRect PanelFit(const PanelRoom& room, QSize size, QSize least, bool right)
{
    const auto clear = [&room](const QRect& r) {
        return DiamondOverlap(r, room.floor) == 0 &&
               std::none_of(room.taken.begin(), room.taken.end(), [&r](const QRect& t) { return r.intersects(t); });
    };
    const QRect placed(PanelPlace(room, size, right), size);
    if (clear(placed))
        return placed;
    const int m = room.margin;
    const QRect inside = room.free.adjusted(m, m, -m, -m);
    // Each corner of the free room, the near side first: at each height,
    // the widest that stays clear (what a panel hides only grows with its
    // width from a corner), the largest of all kept.
    const auto at = [&inside](int corner, QSize s) {
        const bool onRight = corner & 1, atBottom = corner & 2;
        return QRect(QPoint(onRight ? inside.right() + 1 - s.width() : inside.left(),
                            atBottom ? inside.bottom() + 1 - s.height() : inside.top()),
                     s);
    };
    QRect best;
    // Half the room's width at most: the other panel has the other half.
    const QSize most = size.boundedTo(QSize((inside.width() - m) / 2, inside.height()));
    // The near side's corners first; the far side's only where the near
    // side has no room.
    const std::vector<int> corners = right ? std::vector<int>{3, 1, 2, 0} : std::vector<int>{2, 0, 3, 1};
    for (std::size_t c = 0; c < corners.size() && !(c == 2 && !best.isEmpty()); ++c)
        for (int h = most.height(), corner = corners[c]; h >= least.height(); h -= std::max(1, least.height() / 16)) {
            if (!clear(at(corner, QSize(least.width(), h))))
                continue;
            int fits = least.width(), over = most.width() + 1;
            while (over - fits > 1) {
                const int w = (fits + over) / 2;
                (clear(at(corner, QSize(w, h))) ? fits : over) = w;
            }
            if (area(QRect(QPoint(), QSize(fits, h))) > area(best))
                best = at(corner, QSize(fits, h));
        }
    return best.isEmpty() ? placed : best;
}

QPoint BesidePlace(const QRect& beside, QSize size, const QRect& screen, int margin)
{
    const int middleX = beside.center().x() - size.width() / 2, middleY = beside.center().y() - size.height() / 2;
    const QPoint tries[] = {{beside.right() + 1 + margin, middleY},
                            {beside.left() - margin - size.width(), middleY},
                            {middleX, beside.bottom() + 1 + margin},
                            {middleX, beside.top() - margin - size.height()}};
    QPoint best;
    long long hidden = -1;
    for (const QPoint& at : tries) {
        // Up or down the screen to stay on it, not over what it is beside.
        const QRect place(KeptOn(QRect(at, size), screen), size);
        const long long h = area(place.intersected(beside));
        if (hidden < 0 || h < hidden) {
            best = place.topLeft();
            hidden = h;
        }
    }
    return best;
}

}  // namespace bramble
