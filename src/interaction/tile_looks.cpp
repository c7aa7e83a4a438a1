#include "interaction/tile_looks.h"

#include "core/stage.h"
#include "core/speakers.h"

#include <QCoreApplication>
#include <initializer_list>

namespace bramble {

namespace {

// What each floor tile is: a word or two that names it, and what the
// narrator says to Look at it (nothing for the wood and the ice). Both are
// translated where they are used.
struct TileLook {
    std::initializer_list<int> codes;
    const char* word;
    const char* look;
};
const TileLook kTileLooks[] = {
    {{1},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "door"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "The bathroom door.")},
    {{2, 3, 8, 10},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "tiles"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "Tiles.")},
    {{4, 5},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "bathroom wall"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "The bathroom wall.")},
    {{6, 7},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "grey brick wall"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "Grey brick wall.")},
    {{9},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "grass"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "That's meant to be grass.")},
    {{11},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "road"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "Hmmm...   It's yellow,  it's brick,  it's a road...   Nope,  doesn't ring a bell.")},
    {{12, 13},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "red brick wall"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "Red brick wall.")},
    {{14},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "grass with hay"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "Grass with hay.")},
    {{15},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "water"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "That's meant to be water.")},
    {{16},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "roof"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "I don't remember what that's meant to be.")},
    {{17},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "rainbow"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "It's a rainbow.   I'm sorry it's flat.")},
    {{18},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "wooden wall"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "Wooden wall.")},
    {{19},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "swamp"),
     //: Pelwin, the narrator, to Look at that floor tile.
     QT_TRANSLATE_NOOP("TileLooks", "Swamp?   Bog?   Deadly Desert?   Call it what you like,  I'm not fussy.")},
    {{20, 21},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "wood"),
     nullptr},
    {{22, 23, 24},
     //: A floor tile's name, read aloud as "%1, row 2, column 3, left half".
     QT_TRANSLATE_NOOP("TileWords", "ice"),
     nullptr},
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
    return tile && tile->look ? QCoreApplication::translate("TileLooks", tile->look) : QString();
}

QString TileWord(int code)
{
    if (const TileLook* tile = lookOf(code))
        return QCoreApplication::translate("TileWords", tile->word);
    //: The floor, as the screen reader names a tile that has no name of its own.
    return QCoreApplication::translate("TileWords", "floor");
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
