#pragma once

#include <QString>
#include <functional>

#include "core/stage.h"

class QWidget;

namespace bramble {

// A modal message box with the game's exact text and title, in a caption the
// game draws itself. Closed without a choice (its close control, Esc), it
// answers "No" (or "Ok").
Answer AskBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons);
// The same box with an OK button, shown without a loop of its own: `done`
// runs once it is put away, and the box then goes. Returns the box.
QWidget* TellBox(QWidget* parent, const QString& text, const QString& title, std::function<void()> done);

// The title the game shows where a box has no title of its own.
QString AppTitle();

}  // namespace bramble
