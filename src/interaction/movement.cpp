#include "interaction/movement.h"

#include "core/game_state.h"
#include "core/stage.h"
#include "world/catalogue.h"
#include "world/room_view.h"

namespace bramble {

int ExitTarget(const GameState& g, int room, int direction)
{
    const RoomData* data = WorldCatalogue().room(room);
    if (!data || direction < 0 || direction > 3)
        return -1;
    const Exit& exit = data->exits[static_cast<std::size_t>(direction)];
    return ExitOpen(exit, g) ? exit.to : -1;
}

namespace {

void moveBy(Session& s, int direction)
{
    const int to = ExitTarget(s.state, s.state.CurrentRoom, direction);
    if (to >= 0)
        s.state.CurrentRoom = to;
}

}  // namespace

void MoveUpLeft(Session& s) { moveBy(s, kUpLeft); }
void MoveDownLeft(Session& s) { moveBy(s, kDownLeft); }
void MoveUpRight(Session& s) { moveBy(s, kUpRight); }

void MoveDownRight(Session& s)
{
    GameState& g = s.state;
    if (g.CurrentRoom == Index(Room::RoadEnd) && g[Item::ScarecrowHead] == kNotFound && g.ScarecrowTorn == 1) {
        NarratorLine(s.stage, QStringLiteral("Shouldn't you try to help Scarecrow?"));
        return;
    }
    moveBy(s, kDownRight);
}

bool OnOuterHalf(int arrow, double x, double y, double w)
{
    switch (arrow) {
    case 0: return w - x > y;
    case 1: return x < y;
    case 2: return x > y;
    case 3: return w - x < y;
    default: return false;
    }
}

ExitTaken TakeExit(Session& s, int arrow)
{
    if (arrow < 0 || arrow > 3)
        return ExitTaken::Hidden;
    if (!s.state.ContinueFlag)
        return ExitTaken::Waiting;
    if (!VisibleArrows(s.state, s.state.CurrentRoom)[static_cast<std::size_t>(arrow)])
        return ExitTaken::Hidden;
    switch (arrow) {
    case 0: MoveUpLeft(s); break;
    case 1: MoveDownLeft(s); break;
    case 2: MoveUpRight(s); break;
    case 3: MoveDownRight(s); break;
    }
    LoadRoom(s, s.state.CurrentRoom);
    return ExitTaken::Yes;
}

ExitTaken ClickArrow(Session& s, int arrow, double x, double y, double width)
{
    return OnOuterHalf(arrow, x, y, width) ? TakeExit(s, arrow) : ExitTaken::Missed;
}

}  // namespace bramble
