// Look at a prop: the narrator names it, or has a word to say about it. The
// answer depends on what the prop shows and nothing else.

#include "story/script.h"
#include "story/story.h"

namespace bramble {

namespace {

// The narrator's answer, or nothing for the props somebody else answers.
QString NarratorOn(Kind kind)
{
    // Each case returns a fixed QStringLiteral rather than a tr() string, so these lines read the
    // same whatever the language. Kinds that share a case are different pictures of one prop: the
    // two facings of each frog, the monster's head and tail, the scarecrow with and without his
    // head, and the three monkey pictures.
    switch (kind) {
    case Kind::Toilet: return QStringLiteral("It's a toilet,  what else can I say?");
    case Kind::Haystack: return QStringLiteral("It's the haystack you landed in.");
    case Kind::GnomeRed: return QStringLiteral("This gnome's red.");
    case Kind::GnomeYellow: return QStringLiteral("This gnome's yellow.");
    case Kind::GnomeGreen: return QStringLiteral("This gnome's green.");
    case Kind::GnomeCyan: return QStringLiteral("This gnome's cyan.");
    case Kind::GnomeBlue: return QStringLiteral("This gnome's blue.");
    case Kind::GnomeMagenta: return QStringLiteral("This gnome's magenta.");
    case Kind::Fridge: return QStringLiteral("I think it's a fridge.");
    case Kind::Scarecrow: return QStringLiteral("I think it's a scarecrow.");
    case Kind::Tinman: return QStringLiteral("I think it's a man of tin.");
    case Kind::Frog:
    case Kind::FrogFacingAway: return QStringLiteral("A frog.");
    case Kind::ChantingFrog:
    case Kind::ChantingFrogFacingAway: return QStringLiteral("A chanting frog.");
    case Kind::MonsterHead:
    case Kind::MonsterTail:
        return QStringLiteral("Strangly I'm not scared.   That's because I know what it's going to do to you.   "
                              "Heh heh heh.");
    case Kind::Chicken: return QStringLiteral("There's an inscription here saying: ''World's Oldest Chicken''");
    case Kind::PlainEgg: return QStringLiteral("Which came first,  the chicken or the egg?");
    case Kind::EmptyBasket: return QStringLiteral("It's empty.");
    case Kind::BasketWithEgg: return QStringLiteral("I wonder what those golden speckles mean.");
    case Kind::Goose:
        return QStringLiteral("A goose.   And no,  you didn't kill the chicken.   "
                              "You can't kill something that was never alive.");
    case Kind::Mirror: return QStringLiteral("A mirror.   It seems to have an electric socket.");
    case Kind::BrainTank: return QStringLiteral("Brain tank.");
    case Kind::BrainTankWithHead: return QStringLiteral("The scarecrow's head is in the braintank.");
    case Kind::ScarecrowInPieces:
    case Kind::ScarecrowHeadless: return QStringLiteral("The scarecrow is in pieces.");
    case Kind::ExtensionCord: return QStringLiteral("An extension cord.");
    case Kind::Idol: return QStringLiteral("Mmm,  shiny, frog idol.");
    case Kind::EmptyStand: return QStringLiteral("Oh dear,  who stole the idol?");
    case Kind::SaunaOven: return QStringLiteral("It's a sauna oven.");
    case Kind::SaunaOvenWithFunnel: return QStringLiteral("It's a sauna oven.   Now with a funnel sticking out of it.");
    case Kind::SpeckledEgg: return QStringLiteral("It's an egg with golden speckles.");
    case Kind::FridgeLight:
        return QStringLiteral("It's the fridge's light.   I just can't be bothered animating it yet.");
    case Kind::Beanstalk: return QStringLiteral("It didn't grow overnight,  but it did grow.");
    case Kind::Leprechaun: return QStringLiteral("It's a leprechaun.");
    case Kind::FirstAidBox: return QStringLiteral("It looks like a first aid box or something.");
    case Kind::ToiletWithPorthole: return QStringLiteral("It's the toilet,  but with a porthole in it.");
    case Kind::MonkeyPedalling:
    case Kind::MonkeyBikeRear:
    case Kind::MonkeyWithoutChain:
        return QStringLiteral("A monkey on a bike,  how original.   That was sarcasm,  by the way.");
    // Any kind without a case gets an empty QString, including None, TinmanWithoutFunnel and Pump.
    // LookAtProp answers those three itself before it ever calls here.
    default: return QString();
    }
}

}  // namespace

// Builds a Script on the session for this one look and answers by kind alone, without reading the
// story state. For example, Kind::GnomeBlue falls to the default case, and the narrator says "This
// gnome's blue."
void LookAtProp(Session& s, Kind kind)
{
    Script look(s);
    switch (kind) {
    // With no prop under the pointer, the look returns before anything is said.
    case Kind::None:
        return;
    case Kind::TinmanWithoutFunnel:
        // The Tinman takes this one himself, in his own grey.
        look.clear(0);
        look.says(Speaker::Tinman, QStringLiteral("How long has that funnel been on his head?."));
        return;
    // Narrator and player each get a slot, 0 for the upper line and 1 for the lower, so the remark
    // and the reply stand together. The words match story::LookAtPump, but here they are literals.
    case Kind::Pump:
        look.says(Speaker::Narrator, QStringLiteral("That's meant to be a pump."), 0);
        look.player(QStringLiteral("Pelwin,  your graphics are so lazy."), 1);
        return;
    default:
        // Every other kind goes to the narrator with NarratorOn's text. For a kind NarratorOn has
        // no case for, that text is empty.
        look.narrate(NarratorOn(kind));
        return;
    }
}

}  // namespace bramble
