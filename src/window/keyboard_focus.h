#pragma once

class QApplication;

namespace bramble {

// Gives the keyboard to each of the game's windows as it opens, and back to
// the one below as it closes. A window manager does this; with none, X
// leaves the keyboard with a window that has closed and every key is lost
// (Esc, Enter in a box, Ctrl+Q). On the X11 platform only: elsewhere the
// platform does it.
void KeepKeyboardWithTheGame(QApplication& app);

}  // namespace bramble
