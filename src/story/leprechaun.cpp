// The leprechaun: too quick to catch without a cloak, and fond of gold.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkLeprechaun {
    Q_DECLARE_TR_FUNCTIONS(TalkLeprechaun)
};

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
        //: Pelwin, the narrator: the Leprechaun hops away.
        return TooQuick(play, TalkLeprechaun::tr("He's too quick for you."));
    //: The Leprechaun, caught, sly, on the upper line.
    Leprechaun(play, TalkLeprechaun::tr("Don't hurt me!   I've no gold.   I kept it at the end of the rainbow,  "
                                        "and it went away with the water."));
}

void UseOnLeprechaun(Script& play)
{
    GameState& g = play.story();
    const bool caught = g.LeprechaunCaught == 1;
    if (play.holding(Item::GoldenEgg)) {
        if (!caught)
            //: Pelwin, the narrator: the Leprechaun hops away.
            return TooQuick(play, TalkLeprechaun::tr("He's too quick for you."));
        //: The Leprechaun, given the golden egg, on the upper line.
        Leprechaun(play, TalkLeprechaun::tr("Gold!   Lovely,  lovely gold!   Here,  have some of my magic beans for it."));
        g[Item::Beans] = kCarried;
        g[Item::GoldenEgg] = kGone;
    } else if (play.holding(Item::Cloak)) {
        if (caught)
            //: The Leprechaun, on the upper line, to the player in the invisibility cloak.
            return Leprechaun(play, TalkLeprechaun::tr("You've already caught me,  silly."));
        //: The Leprechaun, caught by the player in the invisibility cloak, on the upper line.
        Leprechaun(play, TalkLeprechaun::tr("Unhand me.   Ooh I've been caught."));
        g.LeprechaunCaught = 1;  // the cloak stays yours
    } else if (caught) {
        play.refuse();
    } else {
        //: Pelwin, the narrator: the player used an item on the Leprechaun, who hops away.
        TooQuick(play, TalkLeprechaun::tr("You can't use those together,  and besides,  he's too quick for you."));
    }
}

}  // namespace bramble::story
