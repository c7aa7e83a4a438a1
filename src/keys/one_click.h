#pragma once

class QApplication;

namespace bramble {

// One click, one answer: a window that opens during a double-click (a box
// that the first click raised, under a pointer about to press again) ignores
// the rest of that double-click, its second press, the double-click and their
// release, so that the second press answers nothing the player has not read.
// Watches every window of the application once installed.
void IgnoreTheRestOfADoubleClick(QApplication& app);

}  // namespace bramble
