#pragma once

#include "interaction/session.h"

namespace bramble {

enum Direction { kUpLeft = 0, kDownLeft = 1, kUpRight = 2, kDownRight = 3 };

// Where an exit leads from a room in the current state; -1 = nowhere. A way
// out the room's data makes the player stay by is still where it leads.
int ExitTarget(const GameState& g, int room, int direction);

// Whether a point of an arrow lies in its outer half, the only half that
// reacts: x, y from the arrow's top-left, width the arrow's width (twips).
bool OnOuterHalf(int arrow, double x, double y, double width);

// What came of a click on an exit arrow.
enum class ExitTaken {
    Yes,      // taken (or the player held back, told why), and redrawn
    Hidden,   // the arrow does not show in this room now: nothing happens
    Waiting,  // a conversation waits: nothing happens
    Missed,   // the inner half of the arrow: nothing happens
};

// Takes exit `arrow` (0..3) of the current room, if its arrow shows: moves,
// unless the room's data holds the player back with a line, and redraws the
// room, also when the room stays.
ExitTaken TakeExit(Session& s, int arrow);

// A click on exit arrow `arrow` at (x, y) twips inside it: as TakeExit, on
// the arrow's outer half only.
ExitTaken ClickArrow(Session& s, int arrow, double x, double y, double width = 480);

}  // namespace bramble
