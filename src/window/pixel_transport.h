#pragma once

namespace bramble {

// How the windows' pixels reach an X server; called before QApplication is
// made, by the game and by the tools that measure it.
//
// Qt hands a window's pixels to an X server on the same machine through
// shared memory, and before it paints over pixels it has handed over it
// waits for the server to say it has read them: a round trip, and two
// threads woken, at every frame. The screens that move repaint a few small
// areas twenty to thirty times a second, and there that wait costs the game and
// the server more than sending the pixels down the connection: a third less
// for the game and about as much less for the server, measured (README,
// "Figures"). A whole screen repainted, a room change, costs more sent down
// the connection, a few milliseconds at 1920 x 1080; it comes once in
// seconds at most.
//
// Leaves the choice alone when the environment already makes it.
void ChoosePixelTransport();

}  // namespace bramble
