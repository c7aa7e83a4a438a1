// The kitchen of the grey-brick house: a fridge you can walk into, its light,
// and a monster on the table with something inside it.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

// In you step, without a word.
void TalkToFridge(Script& play)
{
    play.story().CurrentRoom = Index(Room::Fridge);
    play.redraw();
}

void TalkToFridgeLight(Script& play) { play.narrate(QStringLiteral("I can't be bothered to animate it.")); }

void TalkToMonster(Script& play)
{
    play.player(QStringLiteral("I'm not touching that thing."));
    play.says(Speaker::Narrator, QStringLiteral("You might have to.   But with what?"));
}

// The thermometer goes where thermometers go, and out pops a heart.
void UseOnMonster(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::Thermometer))
        return play.refuse();
    if (g[Item::Heart] != kNotFound)
        return play.narrate(QStringLiteral("You've already done that."));
    play.busy();
    play.player(QStringLiteral("Am I really meant to use a rectal thermometer on this?"));
    play.says(Speaker::Narrator, QStringLiteral("To NOT tell the truth... No."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("Eeeew!   What's that?"));
    play.says(Speaker::Narrator, QStringLiteral("For some weird reason its heart popped out.   You'd better take it."));
    g[Item::Heart] = kCarried;  // and the thermometer stays in your pocket
    play.done();
}

}  // namespace bramble::story
