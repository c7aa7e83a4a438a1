/*
 * Works out what a room shows in a game state. VisibleArrows tests each of the room's four exits
 * against the state. LookOf adds the first floor grid whose conditions hold and which prop lines
 * hold, judged on a copy of the state. ComputeRoomView instead reads the tile and prop maps
 * already in the state, places the props it can, and writes their offsets back into g.Offsets.
 */
#include "world/room_view.h"

#include "core/game_state.h"
#include "world/builder.h"
#include "world/catalogue.h"
#include "world/floor.h"

namespace bramble {

std::array<bool, 4> VisibleArrows(const GameState& g, int room)
{
    const RoomData* data = WorldCatalogue().room(room);
    // A room missing from the catalogue shows all four arrows.
    if (!data)
        return {true, true, true, true};
    std::array<bool, 4> shown{};
    for (std::size_t d = 0; d < 4; ++d)
        shown[d] = ExitOpen(data->exits[d], g);
    return shown;
}

RoomLook LookOf(const GameState& g, int room)
{
    RoomLook look;
    look.room = room;
    look.arrows = VisibleArrows(g, room);
    const RoomData* data = WorldCatalogue().room(room);
    if (!data)
        return look;
    // The props go by the bytes a build would work out now, up to this room.
    GameState now = g;
    // Only the copy changes, so g is left as it was.
    for (int r = 0; r <= room; ++r)
        WorkOutBytes(now, r);
    // Stops at the first grid whose conditions hold; grid stays -1 if none does.
    for (std::size_t i = 0; i < data->grids.size() && look.grid < 0; ++i)
        if (AllHold(data->grids[i].when, now))
            look.grid = static_cast<int>(i);
    for (const PropLine& p : data->props)
        look.props.push_back(AllHold(p.when, now));
    return look;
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
    // Cells are read in order until kPropImages props are placed; kinds outside 1..kindCount take
    // no slot.
    for (int i = 0; i < kCells && v.propCount < kPropImages; ++i) {
        const int k = g.Props.at(room, i);
        if (k <= 0 || k > WorldCatalogue().kindCount())
            continue;
        const int n = v.propCount++;
        v.propKind[static_cast<std::size_t>(n)] = k;
        v.propCell[static_cast<std::size_t>(n)] = i;
        const Point cell = LeftTilePlace(i, origin);
        g.Offsets.set(n, static_cast<std::int16_t>(cell.x));
        // Tops go kPropImages entries after the lefts. For cell 12 (row 1, column 2) the left is
        // -720 and the top is 1080 - 720 plus the room's PropBase, each cut to 16 bits.
        g.Offsets.set(n + kPropImages,
                      static_cast<std::int16_t>(cell.y - kHalfTileTwips + g.PropBase.at(room)));
        v.propLeft[static_cast<std::size_t>(n)] = g.Offsets.at(n);
        v.propTop[static_cast<std::size_t>(n)] = g.Offsets.at(n + kPropImages);
    }
    v.arrows = VisibleArrows(g, room);
    return v;
}

}  // namespace bramble
