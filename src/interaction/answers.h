#pragma once

#include "core/names.h"

namespace bramble {

struct Session;

// The story's answers to the actions on a prop of the kind shown. Clicks
// arrive here and need them, but only the story knows its scenes: it writes
// these (src/story/answers.cpp), and nothing here looks up into it.
// A click on an image that shows no prop (Kind::None) gets no answer, but an
// Interact still ends with the garden-gnome code check.
void LookAtProp(Session& s, Kind kind);
void TakeProp(Session& s, Kind kind);
void InteractWithProp(Session& s, Kind kind);
void UseItemOnProp(Session& s, Kind kind);

}  // namespace bramble
