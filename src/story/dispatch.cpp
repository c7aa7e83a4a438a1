// Which scene answers Interact or Use on which prop. The scenes themselves
// live with the places the player meets them.

#include "story/script.h"
#include "story/story.h"

namespace bramble {

using namespace scenes;

// Runs the Interact scene for one prop kind on a Script built over the session, then lets that
// same Script run the gnome-code check, but only while play.playing() is still true. Kinds with no
// case here leave the switch without a scene.
void InteractWithProp(Session& s, Kind kind)
{
    Script play(s);
    switch (kind) {
    case Kind::Toilet: TalkToToilet(play); break;
    case Kind::Haystack: TalkToHaystack(play); break;
    case Kind::GnomeRed:
    case Kind::GnomeYellow:
    case Kind::GnomeGreen:
    case Kind::GnomeCyan:
    case Kind::GnomeBlue:
    // The gnome's number is its offset from GnomeRed plus one, so GnomeRed gives 1. If the six
    // kinds stand in the enum in the order listed, GnomeCyan gives 3 + 1 = 4, the same 1 to 6
    // scale that GnomeColour reads as Red to Magenta.
    case Kind::GnomeMagenta: TalkToGnome(play, Index(kind) - Index(Kind::GnomeRed) + 1); break;
    case Kind::Fridge: TalkToFridge(play); break;
    case Kind::Scarecrow: TalkToScarecrow(play); break;
    // Paired kinds share one scene with a flag for the prop's state. Here true means the funnel is
    // gone, and the basket, brain tank, scarecrow and oven pairs work the same way.
    case Kind::Tinman: TalkToTinman(play, false); break;
    case Kind::TinmanWithoutFunnel: TalkToTinman(play, true); break;
    case Kind::Frog:
    case Kind::ChantingFrog:
    case Kind::FrogFacingAway:
    case Kind::ChantingFrogFacingAway: TalkToFrog(play); break;
    case Kind::MonsterHead:
    case Kind::MonsterTail: TalkToMonster(play); break;
    case Kind::Chicken: TalkToChicken(play); break;
    case Kind::PlainEgg: TalkToPlainEgg(play); break;
    case Kind::EmptyBasket: TalkToBasket(play, false); break;
    case Kind::BasketWithEgg: TalkToBasket(play, true); break;
    case Kind::Goose: TalkToGoose(play); break;
    case Kind::Mirror:
    case Kind::ExtensionCord: TalkToMirror(play); break;  // the cord runs into the mirror
    case Kind::BrainTank: TalkToBrainTank(play, false); break;
    case Kind::BrainTankWithHead: TalkToBrainTank(play, true); break;
    case Kind::ScarecrowInPieces: TalkToScarecrowInPieces(play, false); break;
    case Kind::ScarecrowHeadless: TalkToScarecrowInPieces(play, true); break;
    case Kind::Idol: TalkToIdol(play); break;
    case Kind::EmptyStand: TalkToEmptyStand(play); break;
    case Kind::SaunaOven: TalkToOven(play, false); break;
    case Kind::SaunaOvenWithFunnel: TalkToOven(play, true); break;
    case Kind::SpeckledEgg: TalkToSpeckledEgg(play); break;
    case Kind::FridgeLight: TalkToFridgeLight(play); break;
    case Kind::Beanstalk: TalkToBeanstalk(play); break;
    case Kind::Leprechaun: TalkToLeprechaun(play); break;
    case Kind::FirstAidBox: TalkToFirstAidBox(play); break;
    case Kind::ToiletWithPorthole: TalkToPortholeToilet(play); break;
    case Kind::MonkeyPedalling:
    case Kind::MonkeyBikeRear:
    case Kind::MonkeyWithoutChain: TalkToMonkey(play); break;
    case Kind::Pump: TalkToPump(play); break;
    // None plays no scene, yet the gnome-code check below still runs if the Script is playing.
    case Kind::None: break;
    }
    // Every Interact ends with the gnomes listening for their code, also
    // when nothing answered.
    if (play.playing())
        CheckGnomeCode(play);
}

// Runs the Use scene for a prop kind. Unlike Interact, no gnome-code check follows.
void UseItemOnProp(Session& s, Kind kind)
{
    Script play(s);
    switch (kind) {
    case Kind::Haystack: UseOnHaystack(play); break;
    case Kind::Scarecrow: UseOnScarecrow(play); break;
    case Kind::Tinman: UseOnTinman(play); break;
    case Kind::MonsterHead:
    case Kind::MonsterTail: UseOnMonster(play); break;
    case Kind::EmptyBasket: UseOnEmptyBasket(play); break;
    case Kind::Mirror: UseOnMirror(play); break;
    case Kind::BrainTank:
    // Both brain-tank states share one Use scene here, while Interact splits them with a flag.
    case Kind::BrainTankWithHead: UseOnBrainTank(play); break;
    case Kind::SaunaOven: UseOnOven(play); break;
    // The oven's two states get separate Use scenes rather than a flag.
    case Kind::SaunaOvenWithFunnel: UseOnOvenWithFunnel(play); break;
    case Kind::Leprechaun: UseOnLeprechaun(play); break;
    case Kind::FirstAidBox: UseOnFirstAidBox(play); break;
    case Kind::ToiletWithPorthole: UseOnPortholeToilet(play); break;
    case Kind::MonkeyPedalling:
    case Kind::MonkeyBikeRear:
    case Kind::MonkeyWithoutChain: UseOnMonkey(play); break;
    // None is listed apart from default, so it plays nothing rather than a refusal.
    case Kind::None: break;
    default: play.refuse(); break;  // it takes nothing
    }
}

}  // namespace bramble
