#include "world/builder.h"

#include "core/game_state.h"
#include "core/random.h"
#include "world/catalogue.h"
#include "world/floor.h"

namespace bramble {

void UpdateNestStage(GameState& g)
{
    if (g[Item::PlainEgg] == kNotFound)
        g.NestStage = 0;
    else if (g[Item::GooseEgg] == kNotFound || g[Item::GooseEgg] == kCarried)
        g.NestStage = 1;
    else
        g.NestStage = 2;
}

namespace {

bool allHold(const std::vector<Condition>& when, const GameState& g)
{
    for (const auto& c : when)
        if (!c.holds(g))
            return false;
    return true;
}

}  // namespace

void BuildRoom(GameState& g, Random& random, int room)
{
    if (room < 0 || room >= kRooms)
        return;
    if (room == 9)
        UpdateNestStage(g);  // the nest box on cell 44 shows the stage of this build
    const RoomData& data = WorldCatalogue().rooms[static_cast<std::size_t>(room)];
    for (const Grid& grid : data.grids) {
        if (!allHold(grid.when, g))
            continue;
        for (int e = 0; e < 200; ++e) {
            const short code = grid.halves[static_cast<std::size_t>(e)];
            if (code >= 0)
                g.Tiles.set(room, 0, e, static_cast<std::uint8_t>(code));
        }
        if (grid.base >= 0)
            g.Tiles.set(room, 0, 200, static_cast<std::uint8_t>(grid.base));
        break;
    }
    for (const PropLine& p : data.props) {
        if (!allHold(p.when, g))
            continue;
        int cell = p.cell;
        if (p.random) {
            const int row = static_cast<int>(random.Next() * (p.rowHi - p.rowLo + 1)) + p.rowLo;
            const int col = static_cast<int>(random.Next() * (p.colHi - p.colLo + 1)) + p.colLo;
            cell = 10 * row + col;
        }
        g.Props.set(room, cell, static_cast<std::uint8_t>(p.kind));
    }
}

void BuildWorld(GameState& g, Random& random)
{
    g.Props.clear();
    BuildRoom(g, random, 0);
    // Room 0's props stand one half-tile lower: the height of the black tile.
    g.PropBase.set(0, static_cast<std::int16_t>(kHalfTileTwips));
    for (int room = 1; room < kRooms; ++room)
        BuildRoom(g, random, room);
}

}  // namespace bramble
