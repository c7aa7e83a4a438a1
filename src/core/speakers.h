#pragma once

#include <QString>
#include <optional>

#include "core/game_state.h"

namespace bramble {

// Everyone who speaks in the talk box. Names and colours live only in the
// table behind Name() and ColourOf(), so every script says them the same way.
enum class Speaker {
    Player,
    Narrator,
    Scarecrow,
    Tinman,
    FridgeMonkey,
    PumpMonkey,
    Leprechaun,
    Frog1,
    Frog2,
    MysticalWhisper,
    Chicken,
    Goose,
};

// The name shown before a line; the player's is the name they typed.
QString Name(Speaker who, const StoryState& story);
// A speaker by the word the world data uses for them (`Scarecrow`,
// `FridgeMonkey`); nullopt for a word that names nobody.
std::optional<Speaker> SpeakerNamed(const QString& word);
Bgr ColourOf(Speaker who);

constexpr Bgr kPlayerColour = 0x00FFC0C0;
constexpr Bgr kNarratorColour = 0x00FFFFFF;
inline const QString kNarrator = QStringLiteral("Pelwin");

}  // namespace bramble
