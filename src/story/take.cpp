// Take the props that give something, or answer in more than a line: eight
// items can be had, and the goose lays the egg that opens the last chapter.
// Every other prop's answer to Take is a line of the world data.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkTake {
    Q_DECLARE_TR_FUNCTIONS(TalkTake)
};

}  // namespace

void TakePlainEgg(Script& take)
{
    //: Pelwin, the narrator.
    take.narrate(TalkTake::tr("Actually,  this is something good enough to take."));
    take.story()[Item::PlainEgg] = kCarried;
    take.redraw();
}

void TakeGoose(Script& take)
{
    GameState& g = take.story();
    if (g[Item::GoldenEgg] != kNotFound) {
        //: Pelwin, the narrator.
        take.narrate(TalkTake::tr("You took the egg.   You don't need the goose."));
        return;
    }
    // She has just been picked up.
    take.clear(0);
    take.busy();
    //: Pelwin, the narrator.
    take.says(Speaker::Narrator, TalkTake::tr("Hang on.   It's laid a golden egg."));
    g[Item::GoldenEgg] = kCarried;
    if (!take.wait())
        return;
    take.done();
    if (!take.chapter(kPartFour))
        return;
    take.redraw();
}

void TakeScarecrowsHead(Script& take)
{
    //: Pelwin, the narrator.
    take.narrate(TalkTake::tr("You take the scarecrow's head."));
    take.story()[Item::ScarecrowHead] = kCarried;
    take.redraw();
}

void TakeIdol(Script& take)
{
    GameState& g = take.story();
    if (g[Item::Idol] == kGone) {
        //: Pelwin, the narrator.
        take.narrate(TalkTake::tr("You took that before."));
        return;
    }
    //: Pelwin, the narrator.
    take.narrate(TalkTake::tr("You take the Frogs' idol."));
    g[Item::Idol] = kCarried;
    take.redraw();
}

void TakeSpeckledEgg(Script& take)
{
    //: Pelwin, the narrator.
    take.narrate(TalkTake::tr("You take the egg."));
    take.story()[Item::GooseEgg] = kCarried;
    take.redraw();
}

void TakeLeprechaun(Script& take)
{
    if (take.story().LeprechaunCaught == 0) {
        //: Pelwin, the narrator.
        take.narrate(TalkTake::tr("He's too quick for you."));
        take.redraw();  // and off he hops to another spot
        return;
    }
    //: The Leprechaun, caught and picked up, on the upper line.
    take.says(Speaker::Leprechaun, TalkTake::tr("I'm not living in the pocket of your pants!"), 0);
    //: Pelwin, the narrator.
    take.says(Speaker::Narrator, TalkTake::tr("He's too quick for you."));
}

void TakeFirstAidBox(Script& take)
{
    GameState& g = take.story();
    if (g[Item::Matches] != kNotFound) {
        //: Pelwin, the narrator.
        take.narrate(TalkTake::tr("There's nothing else in the kit."));
        return;
    }
    //: Pelwin, the narrator.
    take.narrate(TalkTake::tr("You rummage through the kit and come out with a box of matches,  "
                              "a rectal thermometer and a banana."));
    g[Item::Thermometer] = kCarried;
    g[Item::Matches] = kCarried;
    g[Item::Banana] = kCarried;
}

void TakePump(Script& take)
{
    //: Pelwin, the narrator.
    take.says(Speaker::Narrator, TalkTake::tr("Stop and think about it.   Would that be possible in real life?   "
                                              "Would it even be possible in this game?"));
    take.clear(0);
}

}  // namespace bramble::story
