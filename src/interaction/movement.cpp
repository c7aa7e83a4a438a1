/*
 * Works out where a room's ways out lead and moves the player through them. TakeExit checks that
 * the arrow is valid, that no wait or scene is under way and that the arrow is visible. It then
 * moves through moveBy and reloads the room.
 */
#include "interaction/movement.h"

#include "core/game_state.h"
#include "core/stage.h"
#include "interaction/cues.h"
#include "world/catalogue.h"
#include "world/room_view.h"

namespace bramble {

int ExitTarget(const GameState& g, int room, int direction)
{
    const RoomData* data = WorldCatalogue().room(room);
    // Directions 0..3 index the room's four exits; anything else, or a closed exit, gives -1.
    if (!data || direction < 0 || direction > 3)
        return -1;
    const Exit& exit = data->exits[static_cast<std::size_t>(direction)];
    return ExitOpen(exit, g) ? exit.to : -1;
}

namespace {

// Goes the way out `direction` leads, unless the room's data holds the
// player back with a line.
void moveBy(Session& s, int direction)
{
    const RoomData* data = WorldCatalogue().room(s.state.CurrentRoom);
    if (!data)
        return;
    const Exit& exit = data->exits[static_cast<std::size_t>(direction)];
    // A stay line wins before the exit is even checked, so a held-back player hears it even at a
    // closed exit.
    if (!exit.stay.isEmpty() && AllHold(exit.stayWhen, s.state)) {
        NarratorLine(s.stage, WorldText(world_context::kRoomStay, exit.stay));
        return;
    }
    const int to = ExitTarget(s.state, s.state.CurrentRoom, direction);
    if (to < 0)
        return;
    PlaySound(s, exit.door ? cue::kDoorOpens : cue::kStep);
    s.state.CurrentRoom = to;
}

}  // namespace

bool OnOuterHalf(int arrow, double x, double y, double w)
{
    switch (arrow) {
    // Each arrow's box is split along a diagonal. For example, with w=100, arrow 1 at x=20, y=50
    // gives 20<50, which is on the outer half.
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
    if (!s.state.ContinueFlag || ScenePlaying(s))
        return ExitTaken::Waiting;
    if (!VisibleArrows(s.state, s.state.CurrentRoom)[static_cast<std::size_t>(arrow)])
        return ExitTaken::Hidden;
    moveBy(s, arrow);
    // The room is reloaded even when moveBy did not move, for instance after a stay line.
    LoadRoom(s, s.state.CurrentRoom);
    return ExitTaken::Yes;
}

ExitTaken ClickArrow(Session& s, int arrow, double x, double y, double width)
{
    return OnOuterHalf(arrow, x, y, width) ? TakeExit(s, arrow) : ExitTaken::Missed;
}

}  // namespace bramble
