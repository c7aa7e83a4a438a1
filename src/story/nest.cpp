// The nest meadow: the world's oldest chicken, her eggs, a basket, and the
// goose that hatches from the speckled egg.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkNest {
    Q_DECLARE_TR_FUNCTIONS(TalkNest)
};

}  // namespace

void TalkToChicken(Script& play)
{
    //: The player.
    play.player(TalkNest::tr("Hello chicken."));
    //: The World's Oldest Chicken, clucking.
    play.says(Speaker::Chicken, TalkNest::tr("Bacok."));
}

void TalkToPlainEgg(Script& play)
{
    //: Pelwin, the narrator.
    play.narrate(TalkNest::tr("I think the TAKE option would have a better result."));
}

void TalkToBasket(Script& play, bool withEgg)
{
    if (withEgg)
        //: Pelwin, the narrator: the goose egg sits in the basket.
        play.narrate(TalkNest::tr("Only time will tell what's inside."));
    else
        //: Pelwin, the narrator: the basket is empty.
        play.narrate(TalkNest::tr("Nope,  nothing hiding in there."));
}

// The speckled egg goes in the basket, but only while the sauna keeps the
// meadow under water.
void UseOnEmptyBasket(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::GooseEgg))
        return play.refuse();
    if (g.SaunaLit == 1) {
        //: Pelwin, the narrator.
        play.narrate(TalkNest::tr("You put the goose egg in the basket/box thingy."));
        g[Item::GooseEgg] = kGone;
        play.redraw();
    } else if (g.SaunaLit == 0) {
        //: Pelwin, the narrator.
        play.narrate(TalkNest::tr("That's a good idea.   But maybe some other time."));
    } else {
        play.refuse();
    }
}

void TalkToGoose(Script& play)
{
    //: The player.
    play.player(TalkNest::tr("Hello goose."));
    //: The Goose, honking.
    play.says(Speaker::Goose, TalkNest::tr("Honk."));
}

void TalkToSpeckledEgg(Script& play)
{
    //: The player.
    play.player(TalkNest::tr("Hello?   Is anybody in there?"));
    play.clear(1);  // nobody answers
}

}  // namespace bramble::story
