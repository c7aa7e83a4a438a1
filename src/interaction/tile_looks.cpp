#include "interaction/tile_looks.h"

#include "core/stage.h"
#include "core/speakers.h"

namespace bramble {

QString TileLookText(int code)
{
    switch (code) {
    case 1: return QStringLiteral("The bathroom door.");
    case 2: case 3: case 8: case 10: return QStringLiteral("Tiles.");
    case 4: case 5: return QStringLiteral("The bathroom wall.");
    case 6: case 7: return QStringLiteral("Grey brick wall.");
    case 9: return QStringLiteral("That's meant to be grass.");
    case 11: return QStringLiteral("Hmmm...   It's yellow,  it's brick,  it's a road...   Nope,  doesn't ring a bell.");
    case 12: case 13: return QStringLiteral("Red brick wall.");
    case 14: return QStringLiteral("Grass with hay.");
    case 15: return QStringLiteral("That's meant to be water.");
    case 16: return QStringLiteral("I don't remember what that's meant to be.");
    case 17: return QStringLiteral("It's a rainbow.   I'm sorry it's flat.");
    case 18: return QStringLiteral("Wooden wall.");
    case 19: return QStringLiteral("Swamp?   Bog?   Deadly Desert?   Call it what you like,  I'm not fussy.");
    default: return QString();
    }
}

void LookAtTile(Stage& stage, int code)
{
    if (code == 0) {
        stage.ClearLine(0);
        stage.ClearLine(1);
        return;
    }
    const QString text = TileLookText(code);
    if (!text.isEmpty())  // the wood and the fridge's inside say nothing
        stage.Say(1, text, Speaker::Narrator, kNarrator, kNarratorColour);
}

}  // namespace bramble
