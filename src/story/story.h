#pragma once

#include "core/names.h"

namespace bramble {

struct Session;

// The answers to the actions on a prop of the kind shown. A click on an
// image that shows no prop (Kind::None) gets no answer.
void LookAtProp(Session& s, Kind kind);
void TakeProp(Session& s, Kind kind);

}  // namespace bramble
