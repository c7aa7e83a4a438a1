#include "world/floor.h"

#include <cmath>

namespace bramble {

Point LeftTilePlace(int cell, Point o)
{
    const int r = cell / 10, c = cell % 10;
    return {o.x + kHalfTileTwips * (r - c), o.y + kHalfCellHeight * (r + c)};
}

Point RightTilePlace(int cell, Point o)
{
    const Point l = LeftTilePlace(cell, o);
    return {l.x + kHalfTileTwips, l.y};
}

std::optional<HalfHit> HalfAt(double x, double y, Point o)
{
    // In cell units the top vertex of cell (r, c) sits at u = r - c, v = r + c,
    // so a = (v + u) / 2 and b = (v - u) / 2 run along the rows and columns.
    const double u = (x - (o.x + kHalfTileTwips)) / kHalfTileTwips;
    const double v = (y - o.y) / kHalfCellHeight;
    const double a = (v + u) / 2, b = (v - u) / 2;
    if (!(a >= 0 && a < 10 && b >= 0 && b < 10))
        return std::nullopt;
    const int r = static_cast<int>(std::floor(a)), c = static_cast<int>(std::floor(b));
    const double centreX = o.x + kHalfTileTwips + kHalfTileTwips * (r - c);
    return HalfHit{10 * r + c, x < centreX ? 0 : 1};
}

int FloorOriginX(int windowWidth, int sideBarWidth, int pan)
{
    const double x = sideBarWidth + (windowWidth - sideBarWidth - kHalfTileTwips) / 2.0 + 3000.0 * pan;
    return static_cast<int>(std::lround(x));
}

}  // namespace bramble
