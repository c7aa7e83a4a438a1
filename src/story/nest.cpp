// The nest meadow: the world's oldest chicken, her eggs, a basket, and the
// goose that hatches from the speckled egg.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

void TalkToChicken(Script& play)
{
    play.player(QStringLiteral("Hello chicken."));
    play.says(Speaker::Chicken, QStringLiteral("Bacok."));
}

void TalkToPlainEgg(Script& play)
{
    play.narrate(QStringLiteral("I think the TAKE option would have a better result."));
}

void TalkToBasket(Script& play, bool withEgg)
{
    play.narrate(withEgg ? QStringLiteral("Only time will tell what's inside.")
                         : QStringLiteral("Nope,  nothing hiding in there."));
}

// The speckled egg goes in the basket, but only while the sauna keeps the
// meadow under water.
void UseOnEmptyBasket(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::GooseEgg))
        return play.refuse();
    if (g.SaunaLit == 1) {
        play.narrate(QStringLiteral("You put the goose egg in the basket/box thingy."));
        g[Item::GooseEgg] = kGone;
        play.redraw();
    } else if (g.SaunaLit == 0) {
        play.narrate(QStringLiteral("That's a good idea.   But maybe some other time."));
    } else {
        play.refuse();
    }
}

void TalkToGoose(Script& play)
{
    play.player(QStringLiteral("Hello goose."));
    play.says(Speaker::Goose, QStringLiteral("Honk."));
}

void TalkToSpeckledEgg(Script& play)
{
    play.player(QStringLiteral("Hello?   Is anybody in there?"));
    play.clear(1);  // nobody answers
}

}  // namespace bramble::story
