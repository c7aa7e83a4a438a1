#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace bramble {

// The X11 display the game cannot open: its name, empty where none is set.
struct DisplayFault {
    QByteArray display;
};

// What keeps the game from opening its windows, found before QApplication
// is made, or nothing when nothing does. Without a display, Qt's X11 plugin
// would end the program with a core dump and advice to reinstall it; this
// checks the X11 display Qt is about to use, and leaves every other
// platform (offscreen, Wayland) to Qt.
std::optional<DisplayFault> CheckDisplay(int argc, char** argv);

// The fault as the player is told it, in the language played now.
QString DisplayProblem(const DisplayFault& fault);

}  // namespace bramble
