#pragma once

#include "core/stage.h"
#include "interaction/session.h"

namespace bramble {

// The pointer picture that shows an action (the Use action shows the current
// object instead, see ChooseUse).
Pointer PointerFor(int action);

// The pointer picture of the action chosen: the current object for Use,
// while there is one.
Pointer ActionPointer(const GameState& g);

// The three action buttons, index 0..2 = Look, Take, Interact; each click
// of one is heard.
void ChooseAction(Session& s, int index);
// The Use button: the pointer becomes the current object, or the arrow.
void ChooseUse(Session& s);

// A click on one half (0 left, 1 right) of floor cell 0..99 of the room on
// screen.
void ClickTile(Session& s, int cell, int half);
// A click on prop image 0..10 of the room on screen.
void ClickProp(Session& s, int image);
// The narrator's answer to an item used on something it does nothing for.
void RefuseUse(Session& s);

}  // namespace bramble
