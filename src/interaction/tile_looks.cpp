#include "interaction/tile_looks.h"

#include "core/stage.h"
#include "core/speakers.h"

#include <initializer_list>

namespace bramble {

namespace {

// What each floor tile is: a word or two that names it, and what the
// narrator says to Look at it (nothing for the wood and the ice).
struct TileLook {
    std::initializer_list<int> codes;
    const char* word;
    const char* look;
};
const TileLook kTileLooks[] = {
    {{1}, "door", "The bathroom door."},
    {{2, 3, 8, 10}, "tiles", "Tiles."},
    {{4, 5}, "bathroom wall", "The bathroom wall."},
    {{6, 7}, "grey brick wall", "Grey brick wall."},
    {{9}, "grass", "That's meant to be grass."},
    {{11}, "road", "Hmmm...   It's yellow,  it's brick,  it's a road...   Nope,  doesn't ring a bell."},
    {{12, 13}, "red brick wall", "Red brick wall."},
    {{14}, "grass with hay", "Grass with hay."},
    {{15}, "water", "That's meant to be water."},
    {{16}, "roof", "I don't remember what that's meant to be."},
    {{17}, "rainbow", "It's a rainbow.   I'm sorry it's flat."},
    {{18}, "wooden wall", "Wooden wall."},
    {{19}, "swamp", "Swamp?   Bog?   Deadly Desert?   Call it what you like,  I'm not fussy."},
    {{20, 21}, "wood", nullptr},
    {{22, 23, 24}, "ice", nullptr},
};

const TileLook* lookOf(int code)
{
    for (const TileLook& tile : kTileLooks)
        for (int c : tile.codes)
            if (c == code)
                return &tile;
    return nullptr;
}

}  // namespace

QString TileLookText(int code)
{
    const TileLook* tile = lookOf(code);
    return tile && tile->look ? QString::fromUtf8(tile->look) : QString();
}

QString TileWord(int code)
{
    const TileLook* tile = lookOf(code);
    return tile ? QString::fromUtf8(tile->word) : QStringLiteral("floor");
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
