// Two monkeys on bikes: the one in the fridge pedals its light, the one by
// the swamp pumps its water. The same monkey picture answers as the Fridge
// Monkey inside the fridge and as the Pump Monkey anywhere else.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkMonkeys {
    Q_DECLARE_TR_FUNCTIONS(TalkMonkeys)
};

}  // namespace

namespace {

bool inTheFridge(Script& play) { return play.story().CurrentRoom == Index(Room::Fridge); }

void FridgeMonkey(Script& play)
{
    const Speaker monkey = Speaker::FridgeMonkey;
    if (play.story()[Item::Banana] == kGone) {
        // He gets in first with his thanks, up on the top line.
        //: The Fridge Monkey, on the upper line.
        play.says(monkey, TalkMonkeys::tr("Thanks again for the banana."), 0);
        //: The player, on the lower line.
        play.player(TalkMonkeys::tr("It was no trouble."), 1);
        return;
    }
    play.busy();
    //: The player, to either monkey. %1 is the player's name.
    play.player(TalkMonkeys::tr("Hello monkey,  I'm %1.").arg(play.name()));
    //: The Fridge Monkey. Dr Frank'n'George is a two-headed doctor, the house's owner.
    play.says(monkey, TalkMonkeys::tr("Someone to talk to at last!   Nobody's been by since Dr Frank'n'George disappeared."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkMonkeys::tr("Frank'n'George?   That's an odd name."));
    //: The Fridge Monkey.
    play.says(monkey, TalkMonkeys::tr("It's not one name,  it's two.   One for each head."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkMonkeys::tr("He's got two heads?   Er...   so what do you do in here?"));
    //: The Fridge Monkey.
    play.says(monkey, TalkMonkeys::tr("I pedal the fridge and its light.   But I'm too hungry to pedal right now."));
    play.done();
}

void PumpMonkey(Script& play)
{
    const Speaker monkey = Speaker::PumpMonkey;
    if (play.story()[Item::BikeChain] == kGone) {
        //: The player.
        play.player(TalkMonkeys::tr("Why aren't you pedalling?"));
        //: The Pump Monkey, not pedalling; Pelwin is the game's maker and narrator.
        play.says(monkey, TalkMonkeys::tr("Either Pelwin hasn't bothered to animate me yet,  or I only have to pedal very,  very slowly."));
        return;
    }
    play.busy();
    //: The player, to either monkey. %1 is the player's name.
    play.player(TalkMonkeys::tr("Hello monkey,  I'm %1.").arg(play.name()));
    //: The Pump Monkey.
    play.says(monkey, TalkMonkeys::tr("Well hello there."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkMonkeys::tr("What are you doing?"));
    //: The Pump Monkey.
    play.says(monkey, TalkMonkeys::tr("My job is pumping fresh water into the stream.   But someone's stolen my bike chain."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkMonkeys::tr("I'll leave you to it,  then."));
    //: The Pump Monkey, puzzled.
    play.says(monkey, TalkMonkeys::tr("???"));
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
        //: The player, handing either monkey an item.
        play.player(TalkMonkeys::tr("Here you go monkey."));
        //: Either monkey, given an item.
        play.says(Speaker::FridgeMonkey, TalkMonkeys::tr("Thanks!   But I couldn't take it without giving you something in return."));
        if (!play.wait())
            return;
        //: The Fridge Monkey, on the upper line.
        play.says(Speaker::FridgeMonkey,
                  TalkMonkeys::tr("Have my spare bike chain,  and the extension cord that used to join my bike to my brother's."), 0);
        //: The player, on the lower line.
        play.player(TalkMonkeys::tr("Well,  if you insist."), 1);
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
    //: The player.
    play.player(TalkMonkeys::tr("Here you go monkey."));
    //: Either monkey, given an item.
    play.says(Speaker::PumpMonkey, TalkMonkeys::tr("Thanks!   But I couldn't take it without giving you something in return."));
    if (!play.wait())
        return;
    //: The player.
    play.player(TalkMonkeys::tr("No,  no,  nothing in return.   It's...   er...   from your brother."));
    //: The Pump Monkey.
    play.says(Speaker::PumpMonkey, TalkMonkeys::tr("My brother?   Say hi to him for me."));
    if (!play.wait())
        return;
    g[Item::BikeChain] = kGone;
    play.redraw();
    //: The player passes on the Fridge Monkey's greeting, word for word.
    play.player(TalkMonkeys::tr("'Hi'"));
    //: The Pump Monkey.
    play.says(Speaker::PumpMonkey, TalkMonkeys::tr("???"));
    if (!play.wait())
        return;
    play.done();
    if (!play.chapter(kPartTwo))
        return;
    play.done();  // and once more for luck: the pointer stays as it is
}

void LookAtPump(Script& look)
{
    //: Pelwin, the narrator, on the upper line.
    look.says(Speaker::Narrator, TalkMonkeys::tr("That's meant to be a pump."), 0);
    //: The player, on the lower line, to Pelwin, the game's maker.
    look.player(TalkMonkeys::tr("Pelwin,  your graphics are so lazy."), 1);
}

void TalkToPump(Script& play)
{
    //: Pelwin, the narrator.
    play.says(Speaker::Narrator, TalkMonkeys::tr("You can't use it,  only that monkey can."));
    play.clear(0);
}

}  // namespace bramble::story
