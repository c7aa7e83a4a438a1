// The end of the yellow brick road: a Scarecrow with a brain and a code, a
// Tinman without a heart, and the frogs who want their idol back.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

void TalkToScarecrow(Script& play)
{
    const Speaker scarecrow = Speaker::Scarecrow;
    play.busy();
    play.player(QStringLiteral("Hi I'm ") + play.name() + QStringLiteral("."));
    play.says(scarecrow, QStringLiteral("I'm the Scarecrow.   I'm special,  you know.   I've got a brain."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("Well,  that's nice."));
    play.says(scarecrow, QStringLiteral("I know the Secret Garden Gnome Code.   Want to know it?"));
    if (!play.wait())
        return;
    play.player(QStringLiteral("Sure."));
    play.says(scarecrow, QStringLiteral("Fetch me something shiny first.   Then I'll tell you."));
    play.done();
}

// The idol is shiny, and the frogs want it back.
void UseOnScarecrow(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::Idol))
        return play.refuse();
    play.busy();
    play.says(Speaker::Scarecrow, QStringLiteral("Ooh,  shiny!   I couldn't have found a better one myself."), 0);
    play.player(QStringLiteral("You're welcome.   Now,  about that thing you were going to tell me..."), 1);
    if (!play.wait())
        return;
    g[Item::Idol] = kGone;
    play.says(Speaker::Frog1, QStringLiteral("Our idol!   Somebody's stolen our idol!"), 0);
    play.says(Speaker::Scarecrow, QStringLiteral("Uh oh.   I think I'm in trouble."));
    if (!play.wait())
        return;
    play.says(Speaker::Scarecrow, QStringLiteral("Quick, ") + play.name() + QStringLiteral("!   Hide me!  Hide me!"), 0);
    play.says(Speaker::Frog2, QStringLiteral("Over here,  everyone!   The Scarecrow's got it!"));
    play.done();
    if (!play.tell(QStringLiteral("For reasons of violence involving frogs ripping Scarecrow to pieces,  "
                                  "the following sequence was taken out of the game."),
                   QStringLiteral("Pelwin Maskel's Bramblecap")))
        return;
    g.ScarecrowTorn = 1;
    play.redraw();  // the scarecrow in pieces, the idol back on its stand
}

void TalkToScarecrowInPieces(Script& play, bool headTaken)
{
    play.narrate(headTaken ? QStringLiteral("There's nothing you can do with that.")
                           : QStringLiteral("He can't talk,  he's in pieces."));
}

void TalkToTinman(Script& play, bool funnelGiven)
{
    if (funnelGiven || play.story()[Item::Heart] == kGone) {
        play.clear(0);
        play.says(Speaker::Tinman, QStringLiteral("Thanks again for the heart."));
        return;
    }
    play.busy();
    play.player(QStringLiteral("Hi I'm ") + play.name() + QStringLiteral("."));
    play.says(Speaker::Tinman, QStringLiteral("I'm the Tinman.   And I'm so sad.   I've lost my heart."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("Don't worry,  I'll find one for you."));
    play.says(Speaker::Tinman, QStringLiteral("Oh,  would you?   Thank you."));
    play.done();
}

// A heart for the Tinman, a funnel for you, and the story moves on.
void UseOnTinman(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::Heart))
        return play.refuse();
    play.busy();
    play.player(QStringLiteral("Here's a heart.   It mightn't be exactly yours,  though..."));
    play.says(Speaker::Tinman, QStringLiteral("It is mine!   I owe you one.   If there's anything I can do,  just ask."));
    g[Item::Heart] = kGone;
    if (!play.wait())
        return;
    play.player(QStringLiteral("That thing on your head could come in handy."));
    play.says(Speaker::Tinman, QStringLiteral("I hate to part with my funnel,  but a promise is a promise.   I hope I get it back one day."));
    g[Item::Funnel] = kCarried;
    play.redraw();
    if (!play.wait())
        return;
    play.done();
    (void)play.chapter(kPartThree);
}

}  // namespace bramble::story
