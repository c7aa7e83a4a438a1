#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "world/maps.h"

namespace bramble {

// Everything the game knows about one running game. The application creates
// one and hands it around by reference; tests can hold several at once.
struct GameState {
    QString PlayerName;
    std::uint8_t PlayerGender = 0;  // 1 male, 0 female
    TileMap Tiles;                  // TileMap(room, layer, entry)
    PropMap Props;                  // PropMap(room, cell)
    std::array<std::uint8_t, 16> Progress{};
    int CurrentRoom = 0;
    QString GnomeCode;
    QString GnomeEntry;
    std::int16_t SelectedItem = 0;  // -1 none; the main window sets -1 when it opens
    std::uint8_t CurrentAction = 0; // 0 none, 1 Look, 2 Take, 3 Interact, 4 Use
    PropOffset Offsets;             // PropOffset(0..21)
    int ContinueFlag = 0;           // 1 while no conversation waits
    RoomPropBase PropBase;          // RoomPropBase(room)
    std::uint8_t SaunaLit = 0;
    std::uint8_t NestStage = 0;
    std::uint8_t ScarecrowTorn = 0;
    std::uint8_t LeprechaunCaught = 0;
    std::uint8_t CurrentPart = 0;
    std::array<int, 3> TitleHover{};

    // Progress(k) for any k: out-of-range indices read as 0.
    int progress(int k) const { return k >= 0 && k < 16 ? Progress[static_cast<std::size_t>(k)] : 0; }
};

// Actions of the side bar.
enum Action : std::uint8_t { kNoAction = 0, kLook = 1, kTake = 2, kInteract = 3, kUse = 4 };

// Colours are kept as the game's tables write them: 0x00BBGGRR.
using Bgr = std::uint32_t;
constexpr Bgr kPlayerColour = 0x00FFC0C0;
constexpr Bgr kNarratorColour = 0x00FFFFFF;
inline const QString kNarrator = QStringLiteral("Pelwin");

}  // namespace bramble
