#pragma once

#include "interaction/session.h"

namespace bramble {

enum Direction { kUpLeft = 0, kDownLeft = 1, kUpRight = 2, kDownRight = 3 };

// Where an exit leads from a room in the current state; -1 = nowhere. Room
// 14's down-right exit is handled by MoveDownRight (it can refuse).
int ExitTarget(const GameState& g, int room, int direction);

void MoveUpLeft(Session& s);
void MoveDownLeft(Session& s);
void MoveUpRight(Session& s);
void MoveDownRight(Session& s);

// Whether a point of an arrow lies in its outer half, the only half that
// reacts: x, y from the arrow's top-left, width the arrow's width (twips).
bool OnOuterHalf(int arrow, double x, double y, double width);

// Takes exit `arrow` (0..3) of the room on screen: moves by the table and
// redraws the room, also when the room stays. Nothing during a
// conversation. Returns whether it acted.
bool TakeExit(Session& s, int arrow);

// A click on Button_Move(arrow) at (x, y) twips inside it. Moves by the table
// and redraws the room, also when the room stays; a click on the inner half
// or during a conversation does nothing. Returns whether it acted.
bool ClickArrow(Session& s, int arrow, double x, double y, double width = 480);

}  // namespace bramble
