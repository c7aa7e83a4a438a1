// The leprechaun: too quick to catch without a cloak, and fond of gold.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// He talks first, on the top line, and leaves the bottom one empty.
void Leprechaun(Script& play, const QString& text)
{
    play.says(Speaker::Leprechaun, text, 0);
    play.clear(1);
}

void TooQuick(Script& play, const QString& text)
{
    play.narrate(text);
    play.redraw();  // and off he hops to another spot
}

}  // namespace

void TalkToLeprechaun(Script& play)
{
    if (play.story().LeprechaunCaught == 0)
        return TooQuick(play, QStringLiteral("He's too quick for you."));
    Leprechaun(play, QStringLiteral("Don't hurt me!   I've no gold.   I kept it at the end of the rainbow,  "
                                    "and it went away with the water."));
}

void UseOnLeprechaun(Script& play)
{
    GameState& g = play.story();
    const bool caught = g.LeprechaunCaught == 1;
    if (play.holding(Item::GoldenEgg)) {
        if (!caught)
            return TooQuick(play, QStringLiteral("He's too quick for you."));
        Leprechaun(play, QStringLiteral("Gold!   Lovely,  lovely gold!   Here,  have some of my magic beans for it."));
        g[Item::Beans] = kCarried;
        g[Item::GoldenEgg] = kGone;
    } else if (play.holding(Item::Cloak)) {
        if (caught)
            return Leprechaun(play, QStringLiteral("You've already caught me,  silly."));
        Leprechaun(play, QStringLiteral("Unhand me.   Ooh I've been caught."));
        g.LeprechaunCaught = 1;  // the cloak stays yours
    } else if (caught) {
        play.refuse();
    } else {
        TooQuick(play, QStringLiteral("You can't use those together,  and besides,  he's too quick for you."));
    }
}

}  // namespace bramble::story
