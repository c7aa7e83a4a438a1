#pragma once

#include <QRect>

class QApplication;
class QWidget;

namespace bramble {

// What the desktop the game runs on leaves to the program. Asked each time:
// a window manager may start or go while the game runs.

// Whether the program may place its own windows. A Wayland compositor
// decides where every window goes and ignores a position, so there a
// window asks through its states and its transient parent instead.
bool PlacesOwnWindows();

// Whether nothing manages the windows: X11 with no window manager, where a
// maximised or full-screen window is one that takes that area itself.
bool NoWindowManager();

// Shows `window` over `area` of its screen, above everything: where the
// program places its own windows, there; on Wayland, as a full-screen
// window, the one way a window may cover a screen there.
void ShowOverScreen(QWidget* window, const QRect& area);

// Where a window stands on the screen, with the window manager's frame
// where it has one. While a window manager is still framing a window that
// has only just been mapped, Qt may read the frame half made (openbox's is
// one pixel square at first) and keep that reading: a frame that does not
// hold the window inside it is taken as no frame at all, and a window that
// draws its own caption has none to begin with.
QRect OuterPlace(const QWidget* window);
QRect OuterPlace(const QRect& frame, const QRect& inside, bool frameless);

// On X11, every window of the game takes the screen's own colours (its
// default colormap) where it shows in the screen's own way (its default
// visual). Qt gives its windows a colormap of their own, and a tool that
// reads the screen window by window (a screenshot taken with xwd or
// ImageMagick's import) then draws a window over another as black. The
// monitor shows both right either way.
void ShareTheScreensColours(QApplication& app);

}  // namespace bramble
