#pragma once

#include <QString>

#include "core/names.h"
#include "interaction/answers.h"

namespace bramble {

struct Session;
class Script;

// The scenes, by what the player meets. Each plays Interact (talk) or Use
// (give) on its props; Use scripts read the current object themselves.
namespace story {
// The bathroom, the haystack, the beanstalk and the first-aid box.
void TalkToToilet(Script& play);
void TalkToHaystack(Script& play);
void UseOnHaystack(Script& play);
void TalkToBeanstalk(Script& play);
void TalkToPortholeToilet(Script& play);
void UseOnPortholeToilet(Script& play);
void TalkToFirstAidBox(Script& play);
void UseOnFirstAidBox(Script& play);
// The garden gnomes, the mirror and the code.
void TalkToGnome(Script& play, int digit);
void TalkToMirror(Script& play);
void CheckGnomeCode(Script& play);
void UseOnMirror(Script& play);
void UseOnBrainTank(Script& play);
void TalkToBrainTank(Script& play, bool withHead);
// The kitchen: the fridge, the monster and the fridge's light.
void TalkToFridge(Script& play);
void TalkToMonster(Script& play);
void UseOnMonster(Script& play);
void TalkToFridgeLight(Script& play);
// The monkeys on their bikes, and the pump.
void TalkToMonkey(Script& play);
void UseOnMonkey(Script& play);
void LookAtPump(Script& look);
void TalkToPump(Script& play);
void TakePump(Script& take);
// The frogs and their idol.
void TalkToFrog(Script& play);
void TalkToIdol(Script& play);
void TalkToEmptyStand(Script& play);
// The road's end: the Scarecrow and the Tinman.
void TalkToScarecrow(Script& play);
void UseOnScarecrow(Script& play);
void TalkToScarecrowInPieces(Script& play, bool headTaken);
void TalkToTinman(Script& play, bool funnelGiven);
void UseOnTinman(Script& play);
// The nest meadow: the chicken, the eggs, the basket and the goose.
void TalkToChicken(Script& play);
void TalkToPlainEgg(Script& play);
void TalkToBasket(Script& play, bool withEgg);
void UseOnEmptyBasket(Script& play);
void TalkToGoose(Script& play);
void TalkToSpeckledEgg(Script& play);
// The sauna.
void TalkToOven(Script& play, bool withFunnel);
void UseOnOven(Script& play);
void UseOnOvenWithFunnel(Script& play);
// The leprechaun.
void TalkToLeprechaun(Script& play);
void UseOnLeprechaun(Script& play);
void TakeLeprechaun(Script& take);
// Take, where it gives something or says more than a line.
void TakePlainEgg(Script& take);
void TakeGoose(Script& take);
void TakeScarecrowsHead(Script& take);
void TakeIdol(Script& take);
void TakeSpeckledEgg(Script& take);
void TakeFirstAidBox(Script& take);
}  // namespace story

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
