// The end of the yellow brick road: a Scarecrow with a brain and a code, a
// Tinman without a heart, and the frogs who want their idol back.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkRoadEnd {
    Q_DECLARE_TR_FUNCTIONS(TalkRoadEnd)
};

}  // namespace

void TalkToScarecrow(Script& play)
{
    const Speaker scarecrow = Speaker::Scarecrow;
    play.busy();
    //: The player, to the Scarecrow or the Tinman. %1 is the player's name.
    play.player(TalkRoadEnd::tr("Hi I'm %1.").arg(play.name()));
    //: The Scarecrow, proud of his brain.
    play.says(scarecrow, TalkRoadEnd::tr("I'm the Scarecrow.   I'm special,  you know.   I've got a brain."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkRoadEnd::tr("Well,  that's nice."));
    //: The Scarecrow.
    play.says(scarecrow, TalkRoadEnd::tr("I know the Secret Garden Gnome Code.   Want to know it?"));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkRoadEnd::tr("Sure."));
    //: The Scarecrow.
    play.says(scarecrow, TalkRoadEnd::tr("Fetch me something shiny first.   Then I'll tell you."));
    play.done();
}

// The idol is shiny, and the frogs want it back.
void UseOnScarecrow(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::Idol))
        return play.refuse();
    play.busy();
    //: The Scarecrow, given the frogs' shiny idol, on the upper line.
    play.says(Speaker::Scarecrow, TalkRoadEnd::tr("Ooh,  shiny!   I couldn't have found a better one myself."), 0);
    //: The player, on the lower line.
    play.player(TalkRoadEnd::tr("You're welcome.   Now,  about that thing you were going to tell me..."), 1);
    if (!play.wait())
        return;
    g[Item::Idol] = kGone;
    //: Frog #1, on the upper line.
    play.says(Speaker::Frog1, TalkRoadEnd::tr("Our idol!   Somebody's stolen our idol!"), 0);
    //: The Scarecrow.
    play.says(Speaker::Scarecrow, TalkRoadEnd::tr("Uh oh.   I think I'm in trouble."));
    if (!play.wait())
        return;
    //: The Scarecrow, on the upper line. %1 is the player's name.
    play.says(Speaker::Scarecrow, TalkRoadEnd::tr("Quick, %1!   Hide me!  Hide me!").arg(play.name()), 0);
    //: Frog #2.
    play.says(Speaker::Frog2, TalkRoadEnd::tr("Over here,  everyone!   The Scarecrow's got it!"));
    play.done();
    //: A message box with an OK button, in place of the scene where the frogs tear the Scarecrow apart.
    if (!play.tell(TalkRoadEnd::tr("For reasons of violence involving frogs ripping Scarecrow to pieces,  "
                                   "the following sequence was taken out of the game."),
                   //: The title of that message box: the game's name.
                   TalkRoadEnd::tr("Pelwin Maskel's Bramblecap")))
        return;
    g.ScarecrowTorn = 1;
    play.redraw();  // the scarecrow in pieces, the idol back on its stand
}

void TalkToScarecrowInPieces(Script& play, bool headTaken)
{
    if (headTaken)
        //: Pelwin, the narrator: the Scarecrow's pieces, his head taken.
        play.narrate(TalkRoadEnd::tr("There's nothing you can do with that."));
    else
        //: Pelwin, the narrator: the Scarecrow torn to pieces by the frogs.
        play.narrate(TalkRoadEnd::tr("He can't talk,  he's in pieces."));
}

void TalkToTinman(Script& play, bool funnelGiven)
{
    if (funnelGiven || play.story()[Item::Heart] == kGone) {
        play.clear(0);
        //: The Tinman, slow and creaky.
        play.says(Speaker::Tinman, TalkRoadEnd::tr("Thanks again for the heart."));
        return;
    }
    play.busy();
    //: The player, to the Scarecrow or the Tinman. %1 is the player's name.
    play.player(TalkRoadEnd::tr("Hi I'm %1.").arg(play.name()));
    //: The Tinman, slow and creaky.
    play.says(Speaker::Tinman, TalkRoadEnd::tr("I'm the Tinman.   And I'm so sad.   I've lost my heart."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkRoadEnd::tr("Don't worry,  I'll find one for you."));
    //: The Tinman, slow and creaky.
    play.says(Speaker::Tinman, TalkRoadEnd::tr("Oh,  would you?   Thank you."));
    play.done();
}

// A heart for the Tinman, a funnel for you, and the story moves on.
void UseOnTinman(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::Heart))
        return play.refuse();
    play.busy();
    //: The player.
    play.player(TalkRoadEnd::tr("Here's a heart.   It mightn't be exactly yours,  though..."));
    //: The Tinman, slow and creaky.
    play.says(Speaker::Tinman, TalkRoadEnd::tr("It is mine!   I owe you one.   If there's anything I can do,  just ask."));
    g[Item::Heart] = kGone;
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkRoadEnd::tr("That thing on your head could come in handy."));
    //: The Tinman, slow and creaky.
    play.says(Speaker::Tinman, TalkRoadEnd::tr("I hate to part with my funnel,  but a promise is a promise.   I hope I get it back one day."));
    g[Item::Funnel] = kCarried;
    play.redraw();
    if (!play.wait())
        return;
    play.done();
    (void)play.chapter(kPartThree);
}

}  // namespace bramble::story
