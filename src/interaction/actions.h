#pragma once

#include "interaction/context.h"

namespace bramble {

// The three action buttons, index 0..2 = Look, Take, Interact.
void ChooseAction(Context& ctx, int index);
// The Use button: the pointer becomes the current object, or the arrow.
void ChooseUse(Context& ctx);

// A click on the half of a floor cell; shownCode is the tile code of the
// picture that half shows.
void ClickTile(Context& ctx, int cell, int half, int shownCode);
// A click on a prop image showing prop kind `kind` (0 = none).
void ClickProp(Context& ctx, int image, int kind);

}  // namespace bramble
