#pragma once

#include <QString>

#include "core/stage.h"

class QWidget;

namespace bramble {

// A modal message box with the game's exact text and title, in a caption the
// game draws itself. Closed without a choice (its close control, Esc), it
// answers "No" (or "Ok").
Answer AskBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons);

// The title the game shows where a box has no title of its own.
QString AppTitle();

}  // namespace bramble
