#include "core/speakers.h"

namespace bramble {

namespace {

struct Voice {
    const char* name;  // nullptr: the player's own name
    Bgr colour;
};

// Indexed by Speaker.
constexpr Voice kVoices[] = {
    {nullptr, kPlayerColour},
    {"Pelwin", kNarratorColour},
    {"Scarecrow", 0x00408040},
    {"Tinman", 0x00C0C0C0},
    {"Fridge Monkey", 0x000040FF},
    {"Pump Monkey", 0x000040FF},
    {"Leprechaun", 0x0040C040},
    {"Frog #1", 0x0000FF00},
    {"Frog #2", 0x0000FF00},
    {"Mystical Whisper", 0x0080FF00},
    {"World's Oldest Chicken", 0x0000C0FF},
    {"Goose", 0x0080FFFF},
};

const Voice& voice(Speaker who) { return kVoices[static_cast<int>(who)]; }

}  // namespace

QString Name(Speaker who, const StoryState& story)
{
    const Voice& v = voice(who);
    return v.name ? QString::fromUtf8(v.name) : story.PlayerName;
}

Bgr ColourOf(Speaker who) { return voice(who).colour; }

}  // namespace bramble
