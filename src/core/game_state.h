#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/names.h"
#include "core/maps.h"

namespace bramble {

// What a save holds: the story so far. Nothing else needs keeping, because
// everything below is rebuilt from it.
struct StoryState {
    QString PlayerName;
    std::uint8_t PlayerGender = 0;  // 1 male, 0 female
    std::array<std::uint8_t, kItemSlots> Progress{};
    int CurrentRoom = 0;
    QString GnomeCode;
    QString GnomeEntry;
    std::int16_t SelectedItem = 0;  // -1 none; the main window sets -1 when it opens
    std::uint8_t CurrentAction = 0; // 0 none, 1 Look, 2 Take, 3 Interact, 4 Use
    std::uint8_t SaunaLit = 0;
    std::uint8_t NestStage = 0;     // saved, but every world build recomputes it
    std::uint8_t ScarecrowTorn = 0;
    std::uint8_t LeprechaunCaught = 0;
    std::uint8_t CurrentPart = 0;

    // Progress[k] for any k: out-of-range indices read as 0.
    int progress(int k) const { return k >= 0 && k < kItemSlots ? Progress[static_cast<std::size_t>(k)] : 0; }
    std::uint8_t& operator[](Item item) { return Progress[static_cast<std::size_t>(Index(item))]; }
    std::uint8_t operator[](Item item) const { return Progress[static_cast<std::size_t>(Index(item))]; }
    bool carries(Item item) const { return (*this)[item] == kCarried; }
};

// The world as the last build left it: derived from the story, never saved.
struct WorldMaps {
    TileMap Tiles;          // a tile code by room, layer and half (.at(room, layer, entry))
    PropMap Props;          // a prop kind by room and cell (.at(room, cell))
    PropOffset Offsets;     // where each shown prop stands, written by the room display
    RoomPropBase PropBase;  // how much lower a room's props stand (.at(room))
};

// One running game: the story, its world, and the two values that belong to
// the windows on screen (never saved either).
struct GameState : StoryState, WorldMaps {
    int ContinueFlag = 0;           // 1 while no conversation waits
    std::array<int, 3> TitleHover{};
};

// Actions of the side bar.
enum Action : std::uint8_t { kNoAction = 0, kLook = 1, kTake = 2, kInteract = 3, kUse = 4 };

// Colours are kept as the game's tables write them: 0x00BBGGRR.
using Bgr = std::uint32_t;

}  // namespace bramble
