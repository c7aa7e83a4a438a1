#include "world/room_view.h"

#include "core/game_state.h"
#include "world/floor.h"

namespace bramble {

std::array<bool, 4> VisibleArrows(const GameState& g, int room)
{
    // Index: 0 up-left, 1 down-left, 2 up-right, 3 down-right.
    const bool lit = g.SaunaLit == 1;
    switch (room) {
    case 0: return {false, false, false, false};
    case 1: return {false, false, true, false};
    case 2: return {false, true, true, false};
    case 3: case 4: case 5: return {true, true, true, true};
    case 6: return {true, true, false, false};
    case 7: return {false, false, false, true};
    case 8: return {true, false, true, false};
    case 9: return lit ? std::array<bool, 4>{false, false, true, false} : std::array<bool, 4>{true, true, true, false};
    case 10: return lit ? std::array<bool, 4>{false, true, true, false} : std::array<bool, 4>{true, true, true, false};
    case 11: return {false, false, true, true};
    case 12: return {g[Item::BikeChain] == kGone, true, true, true};
    case 13: return {false, true, false, true};
    case 14: return {false, false, false, true};
    case 15: return {false, true, false, false};
    case 16: return {true, false, false, false};
    default: return {true, true, true, true};
    }
}

RoomView ComputeRoomView(GameState& g, int room)
{
    RoomView v;
    v.room = room;
    for (int e = 0; e < 200; ++e) {
        const int code = g.Tiles.at(room, 0, e);
        // Only codes with a picture ever reach the screen.
        v.halves[static_cast<std::size_t>(e)] = static_cast<std::uint8_t>(code < kTileCodes ? code : 0);
    }
    const Point origin{0, 0};
    for (int i = 0; i < kCells && v.propCount < kPropImages; ++i) {
        const int k = g.Props.at(room, i);
        if (k <= 0 || k >= kPropKinds)
            continue;
        const int n = v.propCount++;
        v.propKind[static_cast<std::size_t>(n)] = k;
        v.propCell[static_cast<std::size_t>(n)] = i;
        const Point cell = LeftTilePlace(i, origin);
        g.Offsets.set(n, static_cast<std::int16_t>(cell.x));
        g.Offsets.set(n + kPropImages,
                      static_cast<std::int16_t>(cell.y - kHalfTileTwips + g.PropBase.at(room)));
        v.propLeft[static_cast<std::size_t>(n)] = g.Offsets.at(n);
        v.propTop[static_cast<std::size_t>(n)] = g.Offsets.at(n + kPropImages);
    }
    v.arrows = VisibleArrows(g, room);
    return v;
}

}  // namespace bramble
