// Take the props that give something, or answer in more than a line: eight
// items can be had, and the goose lays the egg that opens the last chapter.
// Every other prop's answer to Take is a line of the world data.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

void TakePlainEgg(Script& take)
{
    take.narrate(QStringLiteral("Actually,  this is something good enough to take."));
    take.story()[Item::PlainEgg] = kCarried;
    take.redraw();
}

void TakeGoose(Script& take)
{
    GameState& g = take.story();
    if (g[Item::GoldenEgg] != kNotFound) {
        take.narrate(QStringLiteral("You took the egg.   You don't need the goose."));
        return;
    }
    // She has just been picked up.
    take.clear(0);
    take.busy();
    take.says(Speaker::Narrator, QStringLiteral("Hang on.   It's laid a golden egg."));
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
    take.narrate(QStringLiteral("You take the scarecrow's head."));
    take.story()[Item::ScarecrowHead] = kCarried;
    take.redraw();
}

void TakeIdol(Script& take)
{
    GameState& g = take.story();
    if (g[Item::Idol] == kGone) {
        take.narrate(QStringLiteral("You took that before."));
        return;
    }
    take.narrate(QStringLiteral("You take the Frogs' idol."));
    g[Item::Idol] = kCarried;
    take.redraw();
}

void TakeSpeckledEgg(Script& take)
{
    take.narrate(QStringLiteral("You take the egg."));
    take.story()[Item::GooseEgg] = kCarried;
    take.redraw();
}

void TakeLeprechaun(Script& take)
{
    if (take.story().LeprechaunCaught == 0) {
        take.narrate(QStringLiteral("He's too quick for you."));
        take.redraw();  // and off he hops to another spot
        return;
    }
    take.says(Speaker::Leprechaun, QStringLiteral("I'm not living in the pocket of your pants!"), 0);
    take.says(Speaker::Narrator, QStringLiteral("He's too quick for you."));
}

void TakeFirstAidBox(Script& take)
{
    GameState& g = take.story();
    if (g[Item::Matches] != kNotFound) {
        take.narrate(QStringLiteral("There's nothing else in the kit."));
        return;
    }
    take.narrate(QStringLiteral("You rummage through the kit and come out with a box of matches,  "
                                "a rectal thermometer and a banana."));
    g[Item::Thermometer] = kCarried;
    g[Item::Matches] = kCarried;
    g[Item::Banana] = kCarried;
}

void TakePump(Script& take)
{
    take.says(Speaker::Narrator, QStringLiteral("Stop and think about it.   Would that be possible in real life?   "
                                                "Would it even be possible in this game?"));
    take.clear(0);
}

}  // namespace bramble::story
