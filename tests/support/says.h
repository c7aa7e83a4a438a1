#pragma once

#include <QString>

#include "core/speakers.h"
#include "core/stage.h"
#include "interaction/session.h"

namespace bramble {

// A line in the talk box as a scene says it: the player's on the upper
// line, anyone else's on the lower, by name and colour as the box shows them.
inline void Says(Session& s, Speaker who, const QString& text)
{
    s.stage.Say(who == Speaker::Player ? 0 : 1, text, who, Name(who, s.state), ColourOf(who));
}

}  // namespace bramble
