#pragma once

class QWidget;

namespace bramble {

struct ClickTarget;

// The game to a screen reader, through Qt's accessibility: the title's
// words as buttons; the floor's props and tiles, the ways out, "...", the
// side bar's buttons and the inventory's slots as named things with a
// press that clicks them as the mouse would; the two talk lines, each new
// line told as it comes. Install before the first window is made: Qt asks
// for a widget's accessible face once and keeps the answer.
//
// Nothing of it costs a player without a reader: Qt asks each shown widget
// for its face anyway, and that face is a small object that knows only its
// widget; the things inside it are found the first time a reader asks, and
// nothing is told while no reader listens.
void InstallAccessibility();

// The keyboard's focus has come to `target`: its accessible face says it is
// focused, and a listening reader is told.
void TellFocus(const ClickTarget& target);

}  // namespace bramble
