#include "core/speakers.h"

#include <QCoreApplication>
#include <iterator>
#include <string_view>

namespace bramble {

namespace {

struct SpeakerRow {
    const char* word;  // as the world data names them
    const char* name;  // nullptr: the player's own name; translated where shown
    Bgr colour;
    // Read aloud: every pitch differs, so even an engine with a single voice
    // tells the speakers apart; the variants are the common voice variants
    // of the free engines, and simply not found elsewhere.
    double pitch, rate;
    const char* variants;  // blank-separated, best first
};

// Indexed by Speaker.
constexpr SpeakerRow kSpeakers[] = {
    {"Player", nullptr, kPlayerColour, 0.0, 0.0, ""},
    // The narrator's name is the game maker's, the same in every language.
    {"Narrator", "Pelwin", kNarratorColour, -0.2, -0.1, "male2"},  // an unhurried storyteller
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"Scarecrow", QT_TRANSLATE_NOOP("Speakers", "Scarecrow"), 0x00408040, 0.15, 0.1, "male3"},
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"Tinman", QT_TRANSLATE_NOOP("Speakers", "Tinman"), 0x00C0C0C0, -0.5, -0.2, "klatt3 klatt"},  // tinny and slow
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"FridgeMonkey", QT_TRANSLATE_NOOP("Speakers", "Fridge Monkey"), 0x000040FF, 0.7, 0.35, "male4"},
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"PumpMonkey", QT_TRANSLATE_NOOP("Speakers", "Pump Monkey"), 0x000040FF, 0.55, 0.45, "male5"},
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"Leprechaun", QT_TRANSLATE_NOOP("Speakers", "Leprechaun"), 0x0040C040, 0.4, 0.3, "male6"},
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"Frog1", QT_TRANSLATE_NOOP("Speakers", "Frog #1"), 0x0000FF00, -0.7, -0.1, "croak"},
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"Frog2", QT_TRANSLATE_NOOP("Speakers", "Frog #2"), 0x0000FF00, -0.35, 0.1, "croak"},
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"MysticalWhisper", QT_TRANSLATE_NOOP("Speakers", "Mystical Whisper"), 0x0080FF00, -0.1, -0.3, "female_whisper whisper"},
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"Chicken", QT_TRANSLATE_NOOP("Speakers", "World's Oldest Chicken"), 0x0000C0FF, 0.85, -0.35, "grandma"},  // the world's oldest
    //: A speaker's name, shown beside their lines in the talk box and the conversation log.
    {"Goose", QT_TRANSLATE_NOOP("Speakers", "Goose"), 0x0080FFFF, 0.3, 0.2, "female3"},
};

// The table and the enumeration agree, row for row: a speaker added to one
// and not the other, or in another place, stops the build here, where it
// would have read past the table or spoken with another's voice.
static_assert(std::size(kSpeakers) == kSpeakerCount, "one row of kSpeakers for each word of BRAMBLE_SPEAKERS");
constexpr bool rowsInTheWordsOrder()
{
    if (std::size(kSpeakers) != kSpeakerCount)
        return true;  // told above
    for (int i = 0; i < kSpeakerCount; ++i)
        if (std::string_view(kSpeakers[i].word) != kSpeakerWords[i])
            return false;
    return true;
}
static_assert(rowsInTheWordsOrder(), "kSpeakers in the order of BRAMBLE_SPEAKERS, each row's word its speaker's");

const SpeakerRow& row(Speaker who) { return kSpeakers[static_cast<int>(who)]; }

}  // namespace

QString Name(Speaker who, const StoryState& story)
{
    const SpeakerRow& r = row(who);
    return r.name ? QCoreApplication::translate("Speakers", r.name) : story.PlayerName;
}

Bgr ColourOf(Speaker who) { return row(who).colour; }

Delivery DeliveryOf(Speaker who)
{
    const SpeakerRow& r = row(who);
    return {r.pitch, r.rate, QString::fromLatin1(r.variants).split(QLatin1Char(' '), Qt::SkipEmptyParts)};
}

std::optional<Speaker> SpeakerNamed(const QString& word)
{
    for (std::size_t i = 0; i < std::size(kSpeakers); ++i)
        if (word == QLatin1String(kSpeakers[i].word))
            return static_cast<Speaker>(i);
    return std::nullopt;
}

}  // namespace bramble
