// What each prop is, in a word or two: the hotspot reveal writes these under
// the props.

#include "story/story.h"

namespace bramble {

// Gives the label the hotspot reveal prints for a prop, again by kind alone. Unlike NarratorOn, it
// names TinmanWithoutFunnel and Pump too, and it gives both sauna ovens one name where NarratorOn
// tells them apart.
QString PropName(Kind kind)
{
    // There is no default: Kind::None breaks out to the empty string below, as does any value that
    // matches no case. Pictures of one prop share a label; for example, MonkeyPedalling,
    // MonkeyBikeRear and MonkeyWithoutChain all give "monkey on a bike".
    switch (kind) {
    case Kind::Toilet: return QStringLiteral("toilet");
    case Kind::Haystack: return QStringLiteral("haystack");
    case Kind::GnomeRed: return QStringLiteral("red garden gnome");
    case Kind::GnomeYellow: return QStringLiteral("yellow garden gnome");
    case Kind::GnomeGreen: return QStringLiteral("green garden gnome");
    case Kind::GnomeCyan: return QStringLiteral("cyan garden gnome");
    case Kind::GnomeBlue: return QStringLiteral("blue garden gnome");
    case Kind::GnomeMagenta: return QStringLiteral("magenta garden gnome");
    case Kind::Fridge: return QStringLiteral("fridge");
    case Kind::Scarecrow: return QStringLiteral("Scarecrow");
    // Both Tinman pictures carry the same label, though a look at each is answered by a different
    // speaker.
    case Kind::Tinman:
    case Kind::TinmanWithoutFunnel: return QStringLiteral("Tinman");
    case Kind::Frog:
    case Kind::FrogFacingAway: return QStringLiteral("frog");
    case Kind::ChantingFrog:
    case Kind::ChantingFrogFacingAway: return QStringLiteral("chanting frog");
    case Kind::MonsterHead:
    case Kind::MonsterTail: return QStringLiteral("monster");
    // The chicken's hotspot is named for its plaque, the inscription NarratorOn reads out for this
    // kind.
    case Kind::Chicken: return QStringLiteral("the chicken's plaque");
    case Kind::PlainEgg: return QStringLiteral("plain egg");
    case Kind::EmptyBasket: return QStringLiteral("empty basket");
    case Kind::BasketWithEgg: return QStringLiteral("basket with the speckled egg");
    case Kind::Goose: return QStringLiteral("goose");
    case Kind::Mirror: return QStringLiteral("mirror");
    case Kind::BrainTank: return QStringLiteral("brain tank");
    case Kind::BrainTankWithHead: return QStringLiteral("brain tank with the scarecrow's head");
    case Kind::ScarecrowInPieces:
    case Kind::ScarecrowHeadless: return QStringLiteral("scarecrow in pieces");
    case Kind::ExtensionCord: return QStringLiteral("extension cord");
    case Kind::Idol: return QStringLiteral("frogs' idol");
    case Kind::EmptyStand: return QStringLiteral("empty idol stand");
    case Kind::SaunaOven:
    case Kind::SaunaOvenWithFunnel: return QStringLiteral("sauna oven");
    case Kind::SpeckledEgg: return QStringLiteral("speckled egg");
    case Kind::FridgeLight: return QStringLiteral("the fridge's light");
    case Kind::Beanstalk: return QStringLiteral("beanstalk");
    case Kind::Leprechaun: return QStringLiteral("leprechaun");
    case Kind::FirstAidBox: return QStringLiteral("first-aid box");
    case Kind::ToiletWithPorthole: return QStringLiteral("toilet with a porthole");
    case Kind::MonkeyPedalling:
    case Kind::MonkeyBikeRear:
    case Kind::MonkeyWithoutChain: return QStringLiteral("monkey on a bike");
    case Kind::Pump: return QStringLiteral("pump");
    // None has no prop to name. Breaking rather than returning leaves one empty return for it and
    // for any unlisted value.
    case Kind::None: break;
    }
    return QString();
}

}  // namespace bramble
