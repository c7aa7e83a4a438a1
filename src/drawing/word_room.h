#pragma once

class QWidget;

namespace bramble {

// Room for the words of a window laid out by hand, in a language whose words
// are longer than the ones it was laid out for.
//
// How many times wider than it is now a one-line label, button or choice
// standing in `area` must be to hold its words whole: 1 where every one does (English
// always), more where one does not.
double RoomForWords(const QWidget* area);

// Keeps where each part of the drawn frame `body` (DrawnFrame) of `window`
// stands as laid out, for GrowForWords to grow it from: called once, after
// the layout and before the words.
void KeepMadePlaces(QWidget* window, QWidget* body);

// Lays `window` out again from its made places, everything in `body` as
// much larger as its words need (RoomForWords), the words keeping their
// size; a label that wraps is as high as its words need at its new width,
// and never lower than it was made. Words that fit leave the window as it
// was made. Called again whenever the words change.
void GrowForWords(QWidget* window, QWidget* body);

}  // namespace bramble
