// The bathroom you wake up in, the haystack you land in, the first-aid box
// in the meadow, and the beanstalk that takes you home.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

// The toilet turns out to be a porthole, and in you go.
void TalkToToilet(Script& play)
{
    GameState& g = play.story();
    play.busy();
    play.narrate(QStringLiteral("Well,  since you're in here,  you might as well use it."));
    if (!play.wait())
        return;

    play.player(QStringLiteral("Hang on,  there's something funny about this toilet."));
    play.says(Speaker::Narrator, QStringLiteral("Well ") + play.name() + QStringLiteral(",  it seems to be a porthole to a parallel universe."));
    // Only this one picture shows the porthole; the beans' byte carries it.
    g[Item::Beans] = kGone;
    play.show(Index(Room::Bathroom));
    g[Item::Beans] = kNotFound;
    if (!play.wait())
        return;

    play.player(QStringLiteral("In my own toilet?   I don't believe it."));
    play.says(Speaker::Narrator, QStringLiteral("Apparently."));
    if (!play.wait())
        return;

    play.player(QStringLiteral("So what am I meant to do about it?"));
    play.says(Speaker::Narrator, QStringLiteral("Jump in!"));
    if (!play.wait())
        return;

    play.player(QStringLiteral("Don't push me,  please don't pu...   Aaaaaaargh!"));
    play.says(Speaker::Narrator, QStringLiteral("Mwahahahahaha!"));
    if (!play.wait())
        return;

    g.CurrentRoom = Index(Room::HaystackMeadow);
    play.redraw();
    play.narrate(QStringLiteral("Lucky you landed in that haystack, ") + play.name() + QStringLiteral("."));
    if (!play.wait())
        return;

    play.says(Speaker::Narrator, QStringLiteral("Hmm,  your bottom seems to have found a needle.   Here,  let me get it for you."));
    if (!play.wait())
        return;

    play.player(QStringLiteral("Ouch!"));
    play.says(Speaker::Narrator, QStringLiteral("There you go,  one needle.   It might come in handy."));
    g[Item::Needle] = kCarried;
    play.done();
}

void TalkToHaystack(Script& play) { play.narrate(QStringLiteral("You've already got the needle.")); }

void UseOnHaystack(Script& play)
{
    if (!play.holding(Item::Beans))
        return play.refuse();
    play.narrate(QStringLiteral("Good thinking.   Grow a beanstalk,  climb it,  and back up through the porthole you go."));
    // The stalk shows as the click ends: the room is drawn again then.
    play.story()[Item::Beans] = kGone;
}

void TalkToPortholeToilet(Script& play)
{
    play.clear(0);
    play.says(Speaker::Narrator, QString());
}

void UseOnPortholeToilet(Script& play)
{
    play.narrate(QStringLiteral("Not until you've read ''One Hundred And One Things Not To Do To An Interdimensional "
                                "Porthole In Your Toilet''."));
}

void TalkToFirstAidBox(Script& play) { play.narrate(QStringLiteral("You can't use it.   Try using TAKE on it.")); }

void UseOnFirstAidBox(Script& play) { play.narrate(QStringLiteral("You can't use anything on it.")); }

// The way home: back to the bathroom, the last words, and the end.
void TalkToBeanstalk(Script& play)
{
    play.story().CurrentRoom = Index(Room::Bathroom);
    play.redraw();
    if (!play.paint())
        return;
    play.busy();
    play.narrate(QStringLiteral("Well,  I can't think of anything dramatic to say,  other than..."));
    if (!play.wait())
        return;
    play.narrate(QStringLiteral("You completed \"Pelwin Maskel's BRAMBLECAP  -  Episode I: Copperknot\" !!!"));
    if (!play.wait())
        return;
    play.done();
    play.end();
}

}  // namespace bramble::story
