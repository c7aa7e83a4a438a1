#pragma once

#include <QString>

namespace bramble {

// What keeps the game from opening its windows, told before QApplication is
// made, or an empty string when nothing does. Without a display, Qt's X11
// plugin would end the program with a core dump and advice to reinstall it;
// this checks the X11 display Qt is about to use, and leaves every other
// platform (offscreen, Wayland) to Qt.
QString DisplayProblem(int argc, char** argv);

}  // namespace bramble
