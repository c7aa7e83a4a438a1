#pragma once

class QApplication;
class QObject;

namespace bramble {

// Gives the keyboard to each of the game's windows as it opens, and back to
// the one below as it closes. A window manager does this; with none, X
// leaves the keyboard with a window that has closed and every key is lost
// (Esc, Enter in a box, Ctrl+Q). On the X11 platform only: elsewhere the
// platform does it.
void KeepKeyboardWithTheGame(QApplication& app);
// The same on any platform, for as long as the object it returns lives: for
// the tests, whose platform gives the keyboard to a window as it opens but
// to none as the one holding it closes.
QObject* KeyboardFollowsTheWindows(QApplication& app);

}  // namespace bramble
