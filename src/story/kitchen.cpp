// The kitchen of the grey-brick house: a fridge you can walk into, its light,
// and a monster on the table with something inside it.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkKitchen {
    Q_DECLARE_TR_FUNCTIONS(TalkKitchen)
};

}  // namespace

// In you step, without a word.
void TalkToFridge(Script& play)
{
    play.story().CurrentRoom = Index(Room::Fridge);
    play.redraw();
}

//: Pelwin, the narrator.
void TalkToFridgeLight(Script& play) { play.narrate(TalkKitchen::tr("I can't be bothered to animate it.")); }

void TalkToMonster(Script& play)
{
    //: The player.
    play.player(TalkKitchen::tr("I'm not touching that thing."));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkKitchen::tr("You might have to.   But with what?"));
}

// The thermometer goes where thermometers go, and out pops a heart.
void UseOnMonster(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::Thermometer))
        return play.refuse();
    if (g[Item::Heart] != kNotFound)
        //: Pelwin, the narrator.
        return play.narrate(TalkKitchen::tr("You've already done that."));
    play.busy();
    //: The player.
    play.player(TalkKitchen::tr("Am I really meant to use a rectal thermometer on this?"));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkKitchen::tr("To NOT tell the truth... No."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkKitchen::tr("Eeeew!   What's that?"));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkKitchen::tr("For some weird reason its heart popped out.   You'd better take it."));
    g[Item::Heart] = kCarried;  // and the thermometer stays in your pocket
    play.done();
}

}  // namespace bramble::story
