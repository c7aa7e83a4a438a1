#pragma once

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

}  // namespace bramble
