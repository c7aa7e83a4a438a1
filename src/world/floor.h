#pragma once

#include <optional>

namespace bramble {

// The isometric floor in twips. Cell i = 10 x row + column; cell 0 is the top
// corner. A cell is two half-tile pictures of 720 x 720 twips side by side.
constexpr int kTwipsPerPixel = 15;
constexpr int kHalfTileTwips = 720;    // W: width (and height) of a half-tile picture
constexpr int kHalfCellHeight = 360;   // H: half the height of a cell
constexpr int kPropTwips = 1440;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Top-left of the left and the right half-tile picture of cell i, for the
// floor origin: the top-left of cell 0's left half.
Point LeftTilePlace(int cell, Point origin);
Point RightTilePlace(int cell, Point origin);

// Which half of which cell holds the point (twips, same frame as the origin):
// halves react inside their own triangle only.
struct HalfHit {
    int cell = 0;
    int half = 0;  // 0 left, 1 right
    bool operator==(const HalfHit&) const = default;
};
std::optional<HalfHit> HalfAt(double x, double y, Point origin);

// Horizontal origin of the floor: the left half of cell 0 centred right of
// the side bar, shifted 3000 twips per step of the pan bar (-1..1).
int FloorOriginX(int windowWidth, int sideBarWidth, int pan);

// Twips to whole pixels and back.
inline int ToPixels(double twips) { return static_cast<int>(twips >= 0 ? twips / kTwipsPerPixel + 0.5 : twips / kTwipsPerPixel - 0.5); }
inline int ToTwips(double pixels) { return static_cast<int>(pixels * kTwipsPerPixel + (pixels >= 0 ? 0.5 : -0.5)); }

}  // namespace bramble
