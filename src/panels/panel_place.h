#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace bramble {

// What a panel beside the game (the conversation log, the hint book) must
// keep clear of, all in the screen's coordinates.
struct PanelRoom {
    QRect window;         // the main window
    QRect free;           // inside it, what neither the side bar nor the talk box and the exits hold
    QRect floor;          // the floor's diamond, by its corners
    QRect screen;         // the screen's available area
    QList<QRect> taken;   // other panels already open
    int margin = 16;      // kept from the edges
};

// Where a panel of `size` opens: beside the floor where the window has
// room for it, otherwise beside the window where the screen has, otherwise
// wherever it hides the least of the floor; clear of the other panels where
// it can be. `right` puts it on the right where either side would do.
QPoint PanelPlace(const PanelRoom& room, QSize size, bool right);

// Where a panel of `size` opens and how large: where PanelPlace puts it
// while that hides none of the floor and no other panel; else shrunk, to
// no less than `least` and no wider than half the window's free room (the
// other panel's side), to the largest that fits in a corner of it hiding
// none of the floor and no other panel; else where PanelPlace puts it.
// A book grown with the text no longer lies over most of the floor.
QRect PanelFit(const PanelRoom& room, QSize size, QSize least, bool right);

// Where a window of `size` opens beside `beside` (all on the screen): to
// its right, else its left, below or above, `margin` apart, the first that
// lies whole on `screen`; else wherever on it that hides least of `beside`.
QPoint BesidePlace(const QRect& beside, QSize size, const QRect& screen, int margin);

// How many pixels of `rect` lie on the diamond that fills `box`.
long long DiamondOverlap(const QRect& rect, const QRect& box);

// `rect` moved the least that puts it on `area`, or at its top left
// where it is larger.
QPoint KeptOn(const QRect& rect, const QRect& area);

}  // namespace bramble
