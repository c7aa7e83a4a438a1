// Take a prop: most things refuse, eight items can be had, and the goose
// lays the egg that opens the last chapter.

#include "story/script.h"
#include "story/story.h"

namespace bramble {

namespace {

// The goose has just been picked up.
void GoldenEgg(Script& take)
{
    take.clear(0);
    take.busy();
    take.says(Speaker::Narrator, QStringLiteral("Hang on.   It's laid a golden egg."));
    take.story()[Item::GoldenEgg] = kCarried;
    if (!take.wait())
        return;
    take.done();
    if (!take.chapter(kPartFour))
        return;
    take.redraw();
}

}  // namespace

void TakeProp(Session& s, Kind kind)
{
    Script take(s);
    GameState& g = take.story();
    switch (kind) {
    case Kind::None:
        return;
    case Kind::Toilet:
        take.narrate(QStringLiteral("Even if you could pick it up,  it wouldn't fit in your pocket."));
        return;
    case Kind::Haystack:
        take.narrate(QStringLiteral("You don't need it.   And I doubt there are any more needles in there."));
        return;
    case Kind::GnomeRed:
    case Kind::GnomeYellow:
    case Kind::GnomeGreen:
    case Kind::GnomeCyan:
    case Kind::GnomeBlue:
    case Kind::GnomeMagenta:
        take.narrate(QStringLiteral("They're all too heavy to hold."));
        return;
    case Kind::Fridge:
        take.narrate(QStringLiteral("I can think of more useful things to do with a fridge than carry it around."));
        return;
    case Kind::Scarecrow:
        take.clear(0);
        take.says(Speaker::Scarecrow, QStringLiteral("I'm not leaving."));
        return;
    case Kind::Tinman:
    case Kind::TinmanWithoutFunnel:
        take.clear(0);
        take.says(Speaker::Tinman, QStringLiteral("I want to stay here."));
        return;
    case Kind::Frog:
    case Kind::ChantingFrog:
    case Kind::FrogFacingAway:
    case Kind::ChantingFrogFacingAway:
        take.narrate(QStringLiteral("I don't think you should bother it."));
        return;
    case Kind::MonsterHead:
    case Kind::MonsterTail:
        take.narrate(QStringLiteral("He'd look great by your front door,  wouldn't he?   How 'bout NO."));
        return;
    case Kind::Chicken:
        take.narrate(QStringLiteral("You don't need it."));
        return;
    case Kind::PlainEgg:
        take.narrate(QStringLiteral("Actually,  this is something good enough to take."));
        g[Item::PlainEgg] = kCarried;
        take.redraw();
        return;
    case Kind::EmptyBasket:
        take.narrate(QStringLiteral("That would ruin the game."));
        return;
    case Kind::BasketWithEgg:
        take.narrate(QStringLiteral("Put it in,  take it out again,  put it in again...   How productive."));
        return;
    case Kind::Goose:
        if (g[Item::GoldenEgg] != kNotFound)
            take.narrate(QStringLiteral("You took the egg.   You don't need the goose."));
        else
            GoldenEgg(take);
        return;
    case Kind::Mirror:
    case Kind::BrainTank:
    case Kind::BrainTankWithHead:
    case Kind::SaunaOven:
    case Kind::SaunaOvenWithFunnel:
    case Kind::FridgeLight:
    case Kind::Beanstalk:
        take.narrate(QStringLiteral("You can't take that."));
        return;
    case Kind::ScarecrowInPieces:
        take.narrate(QStringLiteral("You take the scarecrow's head."));
        g[Item::ScarecrowHead] = kCarried;
        take.redraw();
        return;
    case Kind::ExtensionCord:
        take.narrate(QStringLiteral("You don't need it,  it's right where it's meant to be."));
        return;
    case Kind::Idol:
        if (g[Item::Idol] == kGone) {
            take.narrate(QStringLiteral("You took that before."));
            return;
        }
        take.narrate(QStringLiteral("You take the Frogs' idol."));
        g[Item::Idol] = kCarried;
        take.redraw();
        return;
    case Kind::EmptyStand:
        take.narrate(QStringLiteral("The idol's gone,  so now you're after the stand?   How low can you go?"));
        return;
    case Kind::ScarecrowHeadless:
        take.narrate(QStringLiteral("You've got his head.   You don't need the rest of him."));
        return;
    case Kind::SpeckledEgg:
        take.narrate(QStringLiteral("You take the egg."));
        g[Item::GooseEgg] = kCarried;
        take.redraw();
        return;
    case Kind::Leprechaun:
        if (g.LeprechaunCaught == 0) {
            take.narrate(QStringLiteral("He's too quick for you."));
            take.redraw();  // and off he hops to another spot
            return;
        }
        take.says(Speaker::Leprechaun, QStringLiteral("I'm not living in the pocket of your pants!"), 0);
        take.says(Speaker::Narrator, QStringLiteral("He's too quick for you."));
        return;
    case Kind::FirstAidBox:
        if (g[Item::Matches] != kNotFound) {
            take.narrate(QStringLiteral("There's nothing else in the kit."));
            return;
        }
        take.narrate(QStringLiteral("You rummage through the kit and come out with a box of matches,  "
                                    "a rectal thermometer and a banana."));
        g[Item::Thermometer] = kCarried;
        g[Item::Matches] = kCarried;
        g[Item::Banana] = kCarried;
        return;
    case Kind::ToiletWithPorthole:
        take.narrate(QStringLiteral("Do you honestly think I'd let you do that?"));
        return;
    case Kind::MonkeyPedalling:
    case Kind::MonkeyBikeRear:
    case Kind::MonkeyWithoutChain:
        take.narrate(QStringLiteral("Monkeys aren't pets."));
        return;
    case Kind::Pump:
        take.says(Speaker::Narrator, QStringLiteral("Stop and think about it.   Would that be possible in real life?   "
                                                    "Would it even be possible in this game?"));
        take.clear(0);
        return;
    }
}

}  // namespace bramble
