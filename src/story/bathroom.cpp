// The bathroom you wake up in, the haystack you land in, the first-aid box
// in the meadow, and the beanstalk that takes you home.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkBathroom {
    Q_DECLARE_TR_FUNCTIONS(TalkBathroom)
};

}  // namespace

// The toilet turns out to be a porthole, and in you go.
void TalkToToilet(Script& play)
{
    GameState& g = play.story();
    play.busy();
    //: Pelwin, the narrator.
    play.narrate(TalkBathroom::tr("Well,  since you're in here,  you might as well use it."));
    if (!play.wait())
        return;

    //: The player.
    play.player(TalkBathroom::tr("Hang on,  there's something funny about this toilet."));
    //: Pelwin, the narrator. %1 is the player's name.
    play.says(Speaker::Narrator,
              TalkBathroom::tr("Well %1,  it seems to be a porthole to a parallel universe.").arg(play.name()));
    // Only this one picture shows the porthole; the beans' byte carries it.
    g[Item::Beans] = kGone;
    play.show(Index(Room::Bathroom));
    g[Item::Beans] = kNotFound;
    if (!play.wait())
        return;

    //: The player.
    play.player(TalkBathroom::tr("In my own toilet?   I don't believe it."));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkBathroom::tr("Apparently."));
    if (!play.wait())
        return;

    //: The player.
    play.player(TalkBathroom::tr("So what am I meant to do about it?"));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkBathroom::tr("Jump in!"));
    if (!play.wait())
        return;

    //: The player.
    play.player(TalkBathroom::tr("Don't push me,  please don't pu...   Aaaaaaargh!"));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkBathroom::tr("Mwahahahahaha!"));
    if (!play.wait())
        return;

    g.CurrentRoom = Index(Room::HaystackMeadow);
    play.redraw();
    //: Pelwin, the narrator. %1 is the player's name.
    play.narrate(TalkBathroom::tr("Lucky you landed in that haystack, %1.").arg(play.name()));
    if (!play.wait())
        return;

    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkBathroom::tr("Hmm,  your bottom seems to have found a needle.   Here,  let me get it for you."));
    if (!play.wait())
        return;

    //: The player.
    play.player(TalkBathroom::tr("Ouch!"));
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkBathroom::tr("There you go,  one needle.   It might come in handy."));
    g[Item::Needle] = kCarried;
    play.done();
}

//: Pelwin, the narrator.
void TalkToHaystack(Script& play) { play.narrate(TalkBathroom::tr("You've already got the needle.")); }

void UseOnHaystack(Script& play)
{
    if (!play.holding(Item::Beans))
        return play.refuse();
    //: Pelwin, the narrator.
    play.narrate(TalkBathroom::tr("Good thinking.   Grow a beanstalk,  climb it,  and back up through the porthole you go."));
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
    //: Pelwin, the narrator.
    play.narrate(TalkBathroom::tr("Not until you've read ''One Hundred And One Things Not To Do To An Interdimensional "
                                  "Porthole In Your Toilet''."));
}

//: Pelwin, the narrator.
void TalkToFirstAidBox(Script& play) { play.narrate(TalkBathroom::tr("You can't use it.   Try using TAKE on it.")); }

//: Pelwin, the narrator.
void UseOnFirstAidBox(Script& play) { play.narrate(TalkBathroom::tr("You can't use anything on it.")); }

// The way home: back to the bathroom, the last words, and the end.
void TalkToBeanstalk(Script& play)
{
    play.story().CurrentRoom = Index(Room::Bathroom);
    play.redraw();
    if (!play.paint())
        return;
    play.busy();
    //: Pelwin, the narrator.
    play.narrate(TalkBathroom::tr("Well,  I can't think of anything dramatic to say,  other than..."));
    if (!play.wait())
        return;
    //: Pelwin, the narrator.
    play.narrate(TalkBathroom::tr("You completed \"Pelwin Maskel's BRAMBLECAP  -  Episode I: Copperknot\" !!!"));
    if (!play.wait())
        return;
    play.done();
    play.end();
}

}  // namespace bramble::story
