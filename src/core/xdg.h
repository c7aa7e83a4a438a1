#pragma once

#include <QString>

namespace bramble {

// The game's own folder under one of the player's XDG base folders:
// `variable` when it names an absolute folder, else `underHome` in the home
// folder. Empty when neither does: a relative path would move with the
// current folder, and no home would put the folder at the root, and neither
// is the player's.
QString XdgFolder(const char* variable, const char* underHome);

}  // namespace bramble
