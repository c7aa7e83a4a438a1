#include "interaction/movement.h"

#include "core/game_state.h"
#include "core/stage.h"

namespace bramble {

int ExitTarget(const GameState& g, int room, int direction)
{
    // Columns: up-left, down-left, up-right, down-right.
    static constexpr int table[17][4] = {
        {-1, -1, -1, -1},  // 0: left only through the toilet
        {-1, -1, 2, -1},   {-1, 1, 3, -1},  {11, 2, 4, 8},    {12, 3, 5, 9},
        {13, 4, 6, 10},    {7, 5, -1, -1},  {-1, -1, -1, 6},  {3, -1, 9, -1},
        {4, 8, 10, -1},    {5, 9, 16, -1},  {-1, -1, 12, 3},  {14, 11, 13, 4},
        {-1, 12, -1, 5},   {-1, -1, -1, 12}, {-1, 6, -1, -1}, {10, -1, -1, -1},
    };
    if (room < 0 || room > 16 || direction < 0 || direction > 3)
        return -1;
    if (room == 9 && direction == kDownLeft && g.SaunaLit == 1)
        return -1;
    if (room == 12 && direction == kUpLeft && g[Item::BikeChain] != kGone)
        return -1;
    return table[room][direction];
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
    if (g.CurrentRoom == 14 && g[Item::ScarecrowHead] == kNotFound && g.ScarecrowTorn == 1) {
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

bool TakeExit(Session& s, int arrow)
{
    if (!s.state.ContinueFlag || arrow < 0 || arrow > 3)
        return false;
    switch (arrow) {
    case 0: MoveUpLeft(s); break;
    case 1: MoveDownLeft(s); break;
    case 2: MoveUpRight(s); break;
    case 3: MoveDownRight(s); break;
    }
    LoadRoom(s, s.state.CurrentRoom);
    return true;
}

bool ClickArrow(Session& s, int arrow, double x, double y, double width)
{
    return OnOuterHalf(arrow, x, y, width) && TakeExit(s, arrow);
}

}  // namespace bramble
