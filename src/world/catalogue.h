#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/sound_cue.h"
#include "core/state_fields.h"

namespace bramble {

struct GameState;

// One test of the state, as the data writes it: an item's progress
// (`Beans=gone`), the garden-gnome code's (`GnomeCode=told`), or any other
// field of the story's state that holds one value, by its word in the table
// of the state (`SaunaLit=1`), with = or !=.
struct Condition {
    const StateField* field = nullptr;
    int index = 0;  // the item, for Progress
    bool equal = true;
    int value = 0;
    bool holds(const GameState& g) const;
};
bool AllHold(const std::vector<Condition>& when, const GameState& g);
// `Beans=gone`, `GnomeCode!=told`, `SaunaLit=1`; false for anything else.
bool ParseCondition(const QString& text, Condition* c);

struct Grid {
    std::vector<Condition> when;
    std::array<short, 200> halves{};  // code per half, -1 = never written
    int base = -1;                    // code of the spare entry 200, -1 = none
};

struct PropLine {
    std::vector<Condition> when;
    int cell = 0;
    int kind = 0;
    bool random = false;  // cell drawn at every build
    int rowLo = 0, rowHi = 0, colLo = 0, colHi = 0;
};

// A way out of a room: where it leads, when it shows and can be taken, and
// when the story holds the player back from it with a line of the narrator's.
struct Exit {
    int to = -1;  // -1: no way out this way
    bool door = false;  // through a door, which is heard opening, not a step
    std::vector<Condition> when;
    QString stay;  // empty: nothing holds the player back
    std::vector<Condition> stayWhen;
};
// Whether a way out shows now, and so can be taken.
inline bool ExitOpen(const Exit& exit, const GameState& g) { return exit.to >= 0 && AllHold(exit.when, g); }

// A field of the state a room works out from the story whenever it is
// built, before its floor and props, which may test it:
// `set NestStage=1 if GooseEgg=carried`.
struct Setting {
    Condition value;  // the field and the value it takes
    std::vector<Condition> when;
    void apply(GameState& g) const;
};

struct RoomData {
    QString word;   // its name in the data and the code ("Bathroom")
    QString title;  // as the player says where they stand ("The bathroom")
    std::vector<Setting> settings;  // in order: a later one that holds wins
    std::vector<Grid> grids;
    std::vector<PropLine> props;
    std::array<Exit, 4> exits;  // up-left, down-left, up-right, down-right
    int propBase = 0;           // twips every prop of the room stands lower
    int music = -1;             // the loop it plays, a sound of the table; -1: none
};

// How a prop answers Look or Take: a line of a speaker (the narrator unless
// the data names one), or a scene of the story that plays instead.
struct PropAnswer {
    QString speaker;  // a speaker's word (`Scarecrow`); empty: the narrator
    QString text;
    QString scene;    // a scene's name; the line is unused then
};

// A prop kind, numbered from 1 in the order of the data, the order of its
// pictures.
struct KindData {
    QString word;   // its name in the data and the code ("Tinman")
    QString label;  // what the hotspot reveal writes under it ("Tinman")
    PropAnswer look;
    PropAnswer take;
    QString interact;  // the scene that answers Interact; empty: none
    QString use;       // the scene that answers Use; empty: it takes nothing
};

struct Catalogue {
    std::vector<KindData> kinds;  // index 0 is no kind
    std::vector<RoomData> rooms;
    std::vector<SoundCue> sounds;  // in the order of the table

    // The sound of the table called so; nullptr for none.
    const SoundCue* sound(const QString& name) const;

    int roomCount() const { return static_cast<int>(rooms.size()); }
    int kindCount() const { return static_cast<int>(kinds.size()) - 1; }
    const RoomData* room(int n) const { return n >= 0 && n < roomCount() ? &rooms[static_cast<std::size_t>(n)] : nullptr; }
    const KindData* kind(int k) const { return k >= 1 && k <= kindCount() ? &kinds[static_cast<std::size_t>(k)] : nullptr; }
};

// Parses world data (kinds before the rooms that show them, the sounds
// anywhere); on a malformed
// line returns false and says where in *error: the file and its line
// ("rooms.txt:12: ..."). Files are read in turn, as if one followed the
// other, so a small fixture can add to the game's own data.
using DataFile = std::pair<QString, QString>;  // its name, its text
bool ParseCatalogue(const std::vector<DataFile>& files, Catalogue* out, QString* error);
// The same for texts without a name: a fault says "line N", counted
// through the texts as if they were one.
bool ParseCatalogue(const QStringList& texts, Catalogue* out, QString* error);
inline bool ParseCatalogue(const QString& text, Catalogue* out, QString* error)
{
    return ParseCatalogue(QStringList{text}, out, error);
}

// The world the game plays: the data compiled into it, parsed once, unless
// a WorldOverride stands in.
const Catalogue& WorldCatalogue();
// The game's own data, file by file.
std::vector<DataFile> WorldFiles();
// The same as text alone, for adding to it.
QStringList WorldData();

// Plays another world for as long as it lives: tests and tools that try
// data of their own.
class WorldOverride {
public:
    explicit WorldOverride(const Catalogue& world);
    ~WorldOverride();
    WorldOverride(const WorldOverride&) = delete;
    WorldOverride& operator=(const WorldOverride&) = delete;

private:
    const Catalogue* previous_;
};

// The data's texts are English, as written; each shows in the player's
// language, translated where it is shown (never when the data is read, so
// a language chosen during play takes at once). Each kind of text has its
// context in the catalogue, named for where it shows; tools/world_texts
// lists every text of the data under these for lupdate.
namespace world_context {
inline constexpr char kKindLabel[] = "KindLabel";  // under a prop, and its name to the focus and a reader
inline constexpr char kPropLook[] = "PropLook";    // the answer to Look, in the talk box
inline constexpr char kPropTake[] = "PropTake";    // the answer to Take, in the talk box
inline constexpr char kRoomName[] = "RoomName";    // what the player calls a room
inline constexpr char kRoomStay[] = "RoomStay";    // the narrator holding the player back from a way out
inline constexpr char kSoundCaption[] = "SoundCaption";  // a sound told in words, in the talk box's style and the log
}  // namespace world_context
// A text of the data in the player's language.
QString WorldText(const char* context, const QString& text);

// What a prop of a kind is, in a word or two ("toilet", "Scarecrow"), as the
// hotspot reveal writes it, in the player's language; empty for no kind.
QString KindLabel(int kind);

// The room data's word for a room or a kind, and back. -1 for none.
int RoomNamed(const QString& word);
int KindNamed(const QString& word);
// The world's sound called so (`door-opens`); nullptr for none.
const SoundCue* SoundNamed(const QString& name);

// Tile code <-> its one-character label ("0".."9", "A".."O").
int CodeOfLabel(QChar c);
QChar LabelOfCode(int code);

}  // namespace bramble
