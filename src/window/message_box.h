#pragma once

#include <QString>

#include "core/stage.h"

class QWidget;

namespace bramble {

// A modal message box with the game's exact text and title. The window
// system answers "No" (or "Ok") when the box is closed without a choice.
Answer AskBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons);

// The title the game shows where a box has no title of its own.
QString AppTitle();

}  // namespace bramble
