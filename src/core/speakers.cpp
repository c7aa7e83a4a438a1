#include "core/speakers.h"

#include <iterator>

namespace bramble {

namespace {

struct Voice {
    const char* word;  // as the world data names them
    const char* name;  // nullptr: the player's own name
    Bgr colour;
};

// Indexed by Speaker.
constexpr Voice kVoices[] = {
    {"Player", nullptr, kPlayerColour},
    {"Narrator", "Pelwin", kNarratorColour},
    {"Scarecrow", "Scarecrow", 0x00408040},
    {"Tinman", "Tinman", 0x00C0C0C0},
    {"FridgeMonkey", "Fridge Monkey", 0x000040FF},
    {"PumpMonkey", "Pump Monkey", 0x000040FF},
    {"Leprechaun", "Leprechaun", 0x0040C040},
    {"Frog1", "Frog #1", 0x0000FF00},
    {"Frog2", "Frog #2", 0x0000FF00},
    {"MysticalWhisper", "Mystical Whisper", 0x0080FF00},
    {"Chicken", "World's Oldest Chicken", 0x0000C0FF},
    {"Goose", "Goose", 0x0080FFFF},
};

const Voice& voice(Speaker who) { return kVoices[static_cast<int>(who)]; }

}  // namespace

QString Name(Speaker who, const StoryState& story)
{
    const Voice& v = voice(who);
    return v.name ? QString::fromUtf8(v.name) : story.PlayerName;
}

Bgr ColourOf(Speaker who) { return voice(who).colour; }

std::optional<Speaker> SpeakerNamed(const QString& word)
{
    for (std::size_t i = 0; i < std::size(kVoices); ++i)
        if (word == QLatin1String(kVoices[i].word))
            return static_cast<Speaker>(i);
    return std::nullopt;
}

}  // namespace bramble
