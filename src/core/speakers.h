#pragma once

#include <QString>
#include <QStringList>
#include <iterator>
#include <optional>

#include "core/game_state.h"
#include "core/names.h"

namespace bramble {

// Everyone who speaks in the talk box, by the word the world data and the
// scripts name them with. Each is one row of the table behind Name(),
// ColourOf() and DeliveryOf(): a new character is a new word here and a row
// there, in the same place; the build stops where the two disagree.
#define BRAMBLE_SPEAKERS(X) \
    X(Player)               \
    X(Narrator)             \
    X(Scarecrow)            \
    X(Tinman)               \
    X(FridgeMonkey)         \
    X(PumpMonkey)           \
    X(Leprechaun)           \
    X(Frog1)                \
    X(Frog2)                \
    X(MysticalWhisper)      \
    X(Chicken)              \
    X(Goose)

enum class Speaker { BRAMBLE_SPEAKERS(BRAMBLE_ENUMERATOR) };
inline constexpr const char* kSpeakerWords[] = {BRAMBLE_SPEAKERS(BRAMBLE_NAME_OF)};
// Every speaker is a number below this one, in the order above.
constexpr int kSpeakerCount = static_cast<int>(std::size(kSpeakerWords));

// The name shown before a line; the player's is the name they typed.
QString Name(Speaker who, const StoryState& story);
// A speaker by the word the world data uses for them (`Scarecrow`,
// `FridgeMonkey`); nullopt for a word that names nobody.
std::optional<Speaker> SpeakerNamed(const QString& word);
Bgr ColourOf(Speaker who);

// How a speaker sounds read aloud. Pitch and rate run from -1 to 1, 0 being
// the engine's own; variants are the engine's voice variants to try, best
// first (an engine without them reads with its own voice, told apart by
// pitch).
struct Delivery {
    double pitch = 0;
    double rate = 0;
    QStringList variants;
    double volume = 1;  // 0 silent to 1 the engine's loudest
    bool operator==(const Delivery&) const = default;
};
Delivery DeliveryOf(Speaker who);

constexpr Bgr kPlayerColour = 0x00FFC0C0;
constexpr Bgr kNarratorColour = 0x00FFFFFF;
inline const QString kNarrator = QStringLiteral("Pelwin");

}  // namespace bramble
