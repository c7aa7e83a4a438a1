#pragma once

class QWidget;

namespace bramble {

// Where the game cannot place its windows (Wayland: a compositor puts a
// new window wherever it likes, in a corner, over the side bar), the
// windows that must open over the one that asks are drawn inside it
// instead, as the help is: a box in its middle, a panel where the player
// left it. Elsewhere the game keeps its real windows and nothing here
// changes them.

enum class HeldAs {
    Modal,  // a box or a dialog: centred over the window that asks, which takes no click or key meanwhile
    Panel,  // a panel beside the game (the hint book, the log): placed by itself, the game goes on under it
};

// Makes `window`, a window with a parent, a part of its parent's window
// where windows are held inside; says whether it is. Call once its parent
// is set, before it shows.
bool HoldInside(QWidget* window, HeldAs as);

// Whether `window` is drawn inside another window.
bool HeldInside(const QWidget* window);

// Readies `window`, a small window of its own (the title menu), to show in
// the middle of the screen when it is shown: where windows are held inside,
// in the middle of a black window over the whole screen, which shows and
// hides with it, so that what it opens (New Game, Load Game, the settings,
// its boxes) has room inside it; elsewhere centred on the screen as a
// window of its own. Either window is made on the display at once, so that
// showing it only maps it.
void PutOnStage(QWidget* window);

// Whether windows are held inside here: on Wayland, or where a test asks.
bool WindowsHeldInside();
void HoldWindowsInsideForTests(bool held);

}  // namespace bramble
