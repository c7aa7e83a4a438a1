#pragma once

#include <QString>
#include <QStringList>

#include "core/names.h"
#include "interaction/answers.h"

namespace bramble {

struct Session;

// How props answer the four actions: each kind's row of the world data
// names its lines and its scenes. A click on an image that shows no prop
// (Kind::None) gets no answer, but an Interact still ends with the
// garden-gnome code check.
void LookAtProp(Session& s, Kind kind);
void TakeProp(Session& s, Kind kind);
void InteractWithProp(Session& s, Kind kind);
void UseItemOnProp(Session& s, Kind kind);
// The four, and the scenes the world data may name, as a table for the
// sessions the game starts.
const PropAnswers& StoryAnswers();

// The translation contexts of the scripts' lines, one a place
// (TalkBathroom, TalkKitchen...): all of them talk lines.
QStringList StoryContexts();

// The colour name of gnome digit 1..6 ("Red" .. "Magenta"); empty for
// anything else.
QString GnomeColour(int digit);
// GnomeCodeColour: the colour at position 1..6 of the code.
QString GnomeCodeColour(const QString& code, int position);
// The code as the Scarecrow tells it: "Red, Yellow, Green, Cyan, Blue, Magenta".
QString GnomeCodeColours(const QString& code);
// Draws a new six-digit code: each digit reseeds the generator from the
// clock and a draw, then draws the digit.
class Random;
class Clock;
QString DrawGnomeCode(Random& random, Clock& clock);

}  // namespace bramble
