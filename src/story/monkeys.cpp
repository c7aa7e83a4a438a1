// Two monkeys on bikes: the one in the fridge pedals its light, the one by
// the swamp pumps its water. The same monkey picture answers as the Fridge
// Monkey inside the fridge and as the Pump Monkey anywhere else.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

bool inTheFridge(Script& play) { return play.story().CurrentRoom == Index(Room::Fridge); }

void FridgeMonkey(Script& play)
{
    const Speaker monkey = Speaker::FridgeMonkey;
    if (play.story()[Item::Banana] == kGone) {
        // He gets in first with his thanks, up on the top line.
        play.says(monkey, QStringLiteral("Thanks again for the banana."), 0);
        play.player(QStringLiteral("It was no trouble."), 1);
        return;
    }
    play.busy();
    play.player(QStringLiteral("Hello monkey,  I'm ") + play.name() + QStringLiteral("."));
    play.says(monkey, QStringLiteral("Someone to talk to at last!   Nobody's been by since Dr Frank'n'George disappeared."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("Frank'n'George?   That's an odd name."));
    play.says(monkey, QStringLiteral("It's not one name,  it's two.   One for each head."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("He's got two heads?   Er...   so what do you do in here?"));
    play.says(monkey, QStringLiteral("I pedal the fridge and its light.   But I'm too hungry to pedal right now."));
    play.done();
}

void PumpMonkey(Script& play)
{
    const Speaker monkey = Speaker::PumpMonkey;
    if (play.story()[Item::BikeChain] == kGone) {
        play.player(QStringLiteral("Why aren't you pedalling?"));
        play.says(monkey, QStringLiteral("Either Pelwin hasn't bothered to animate me yet,  or I only have to pedal very,  very slowly."));
        return;
    }
    play.busy();
    play.player(QStringLiteral("Hello monkey,  I'm ") + play.name() + QStringLiteral("."));
    play.says(monkey, QStringLiteral("Well hello there."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("What are you doing?"));
    play.says(monkey, QStringLiteral("My job is pumping fresh water into the stream.   But someone's stolen my bike chain."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("I'll leave you to it,  then."));
    play.says(monkey, QStringLiteral("???"));
    play.done();
}

}  // namespace

void TalkToMonkey(Script& play) { inTheFridge(play) ? FridgeMonkey(play) : PumpMonkey(play); }

void UseOnMonkey(Script& play)
{
    GameState& g = play.story();
    if (inTheFridge(play)) {
        if (!play.holding(Item::Banana))
            return play.refuse();
        play.busy();
        play.player(QStringLiteral("Here you go monkey."));
        play.says(Speaker::FridgeMonkey, QStringLiteral("Thanks!   But I couldn't take it without giving you something in return."));
        if (!play.wait())
            return;
        play.says(Speaker::FridgeMonkey,
                  QStringLiteral("Have my spare bike chain,  and the extension cord that used to join my bike to my brother's."), 0);
        play.player(QStringLiteral("Well,  if you insist."), 1);
        g[Item::Banana] = kGone;
        g[Item::ExtensionCord] = kCarried;
        g[Item::BikeChain] = kCarried;
        play.done();
        return;
    }

    // The Pump Monkey is busy whatever you hand him.
    play.busy();
    if (!play.holding(Item::BikeChain)) {
        play.refuse();
        play.done();
        return;
    }
    play.player(QStringLiteral("Here you go monkey."));
    play.says(Speaker::PumpMonkey, QStringLiteral("Thanks!   But I couldn't take it without giving you something in return."));
    if (!play.wait())
        return;
    play.player(QStringLiteral("No,  no,  nothing in return.   It's...   er...   from your brother."));
    play.says(Speaker::PumpMonkey, QStringLiteral("My brother?   Say hi to him for me."));
    if (!play.wait())
        return;
    g[Item::BikeChain] = kGone;
    play.redraw();
    play.player(QStringLiteral("'Hi'"));
    play.says(Speaker::PumpMonkey, QStringLiteral("???"));
    if (!play.wait())
        return;
    play.done();
    if (!play.chapter(kPartTwo))
        return;
    play.done();  // and once more for luck: the pointer stays as it is
}

void LookAtPump(Script& look)
{
    look.says(Speaker::Narrator, QStringLiteral("That's meant to be a pump."), 0);
    look.player(QStringLiteral("Pelwin,  your graphics are so lazy."), 1);
}

void TalkToPump(Script& play)
{
    play.says(Speaker::Narrator, QStringLiteral("You can't use it,  only that monkey can."));
    play.clear(0);
}

}  // namespace bramble::story
