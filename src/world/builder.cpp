/*
 * Writes rooms of the world catalogue into the game state. For one room, BuildRoom first applies
 * the room's settings, then copies the first grid whose conditions hold into tile layer 0, then
 * places each prop whose conditions hold, and finally sets the room's prop base. BuildWorld clears
 * the props and then builds the rooms in catalogue order, so state set by an earlier room can be
 * tested by a later one.
 */
#include "world/builder.h"

#include "core/game_state.h"
#include "core/random.h"
#include "world/catalogue.h"
#include "world/floor.h"

namespace bramble {

void WorkOutBytes(GameState& g, int room)
{
    // A number that names no room does nothing.
    if (const RoomData* data = WorldCatalogue().room(room))
        for (const Setting& setting : data->settings)
            setting.apply(g);
}

void BuildRoom(GameState& g, Random& random, int room)
{
    const RoomData* data = WorldCatalogue().room(room);
    if (!data)
        return;
    // Settings go first because the grid and prop conditions below may test the fields they set.
    WorkOutBytes(g, room);
    for (const Grid& grid : data->grids) {
        if (!AllHold(grid.when, g))
            continue;
        // Halves stored as -1 are skipped and keep whatever tile was already there.
        for (int e = 0; e < 200; ++e) {
            const short code = grid.halves[static_cast<std::size_t>(e)];
            if (code >= 0)
                g.Tiles.set(room, 0, e, static_cast<std::uint8_t>(code));
        }
        if (grid.base >= 0)
            g.Tiles.set(room, 0, 200, static_cast<std::uint8_t>(grid.base));
        // Only the first grid whose conditions hold is written.
        break;
    }
    for (const PropLine& p : data->props) {
        if (!AllHold(p.when, g))
            continue;
        int cell = p.cell;
        if (p.random) {
            // The draw is scaled by the size of the range and offset by its low end: for rows 2-4
            // it is scaled by 3 and then 2 is added.
            const int row = static_cast<int>(random.Next() * (p.rowHi - p.rowLo + 1)) + p.rowLo;
            const int col = static_cast<int>(random.Next() * (p.colHi - p.colLo + 1)) + p.colLo;
            // Row 3, column 7 gives cell 37.
            cell = 10 * row + col;
        }
        // A later prop line on the same cell overwrites an earlier one.
        g.Props.set(room, cell, static_cast<std::uint8_t>(p.kind));
    }
    g.PropBase.set(room, static_cast<std::int16_t>(data->propBase));
}

void BuildWorld(GameState& g, Random& random)
{
    // Only the props are cleared; tiles are overwritten in place by BuildRoom.
    g.Props.clear();
    for (int room = 0; room < WorldCatalogue().roomCount(); ++room)
        BuildRoom(g, random, room);
}

}  // namespace bramble
