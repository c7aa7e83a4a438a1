#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <variant>

#include "core/game_state.h"

// The story's state, field by field, in one table: what each is called, where
// it lives in StoryState, the values it may hold, its bytes in a save file and
// the version of the file that first has it. The save file, the room data's
// conditions, the play tool, roomdump and the tests all read it here.
namespace bramble {

// How a field's bytes hold it.
enum class FieldShape : std::uint8_t {
    Number,  // one value in one byte
    Flags,   // one value a byte, an array: Progress(0..15)
    Digits,  // a text of gnome digits, one a byte; a missing one reads as 0
};

// The room's range ends at the last room of the world being played, which
// the world's data decides.
inline constexpr int kLastRoom = std::numeric_limits<int>::max();

// One field of a state `State` (StoryState, or a test's state that adds to it).
template <class State>
struct Field {
    using Member = std::variant<std::uint8_t State::*, std::int16_t State::*, int State::*,
                                std::array<std::uint8_t, kItemSlots> State::*, QString State::*>;

    const char* word;   // its one name: the room data's, roomdump's, the tests' ("SaunaLit")
    const char* alias;  // the play tool's name for it ("sauna"); nullptr: it has none
    const char* entry;  // a Flags field's entries are this and an index ("P3"); else nullptr
    const char* what;   // as a refused save names one of its bytes ("the sauna")
    Member member;
    FieldShape shape;
    int lo, hi;  // what one byte's value may be; hi may be kLastRoom
    int at;      // its first byte in a save file, from 0
    int size;    // its bytes there
    int since;   // the version of the file that first has it; 1 is the 37-byte file

    // The same field of a state that adds to this one.
    template <class Later>
    constexpr Field<Later> in() const
    {
        return {word, alias, entry, what,
                std::visit([](auto m) { return typename Field<Later>::Member(m); }, member),
                shape, lo, hi, at, size, since};
    }

    int highest(int rooms) const { return hi == kLastRoom ? rooms - 1 : hi; }

    // The value of byte i of the field (i from 0 to size - 1).
    int get(const State& s, int i) const
    {
        return std::visit(
            [&](auto m) -> int {
                using T = std::remove_cvref_t<decltype(s.*m)>;
                if constexpr (std::is_same_v<T, QString>) {
                    const int d = i < (s.*m).size() ? (s.*m).at(i).digitValue() : 0;
                    return d > 0 ? d : 0;
                } else if constexpr (std::is_same_v<T, std::array<std::uint8_t, kItemSlots>>) {
                    return (s.*m)[static_cast<std::size_t>(i)];
                } else {
                    return s.*m;
                }
            },
            member);
    }
    // Sets byte i's value. The digits of a text are set in order, from the
    // first: each cuts the text there and adds its digit.
    void set(State& s, int i, int v) const
    {
        std::visit(
            [&](auto m) {
                auto& field = s.*m;
                using T = std::remove_cvref_t<decltype(field)>;
                if constexpr (std::is_same_v<T, QString>) {
                    field.truncate(i);
                    field += QString::number(v);
                } else if constexpr (std::is_same_v<T, std::array<std::uint8_t, kItemSlots>>) {
                    field[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
                } else {
                    field = static_cast<T>(v);
                }
            },
            member);
    }
    // The text of a Digits field; nullptr for any other.
    QString* text(State& s) const
    {
        auto* m = std::get_if<QString State::*>(&member);
        return m ? &(s.**m) : nullptr;
    }
    // As the play tool shows it: a number, the flags joined by commas, the
    // digits as they stand.
    QString shown(const State& s) const
    {
        if (const auto* m = std::get_if<QString State::*>(&member))
            return s.**m;
        QStringList values;
        for (int i = 0; i < size; ++i)
            values << QString::number(get(s, i));
        return values.join(QLatin1Char(','));
    }
    // Whether every byte holds what a fresh state holds.
    bool atDefault(const State& s) const
    {
        static const State fresh{};
        for (int i = 0; i < size; ++i)
            if (get(s, i) != get(fresh, i))
                return false;
        return true;
    }
};

using StateField = Field<StoryState>;

// The story's state. A field added later takes the next version and the
// bytes after the last: every file of an earlier version still loads, its
// new fields at their defaults, and a game that leaves them there still
// writes the earlier, shorter file.
// clang-format off
inline constexpr StateField kStateFields[] = {
//   word                alias         entry    what                   member                         shape               lo       hi              at  size since
    {"Progress",         "progress",   "P",     "a story flag",        &StoryState::Progress,         FieldShape::Flags,  0,       2,              0,  16, 1},
    {"PlayerGender",     nullptr,      nullptr, "the player's gender", &StoryState::PlayerGender,     FieldShape::Number, 0,       1,              16, 1,  1},
    {"CurrentRoom",      "room",       nullptr, "the room",            &StoryState::CurrentRoom,      FieldShape::Number, 0,       kLastRoom,      17, 1,  1},
    {"SelectedItem",     "selected",   nullptr, "the current object",  &StoryState::SelectedItem,     FieldShape::Number, -1,      kItemSlots - 1, 18, 1,  1},
    {"CurrentAction",    "action",     nullptr, "the action",          &StoryState::CurrentAction,    FieldShape::Number, 0,       kUse,           19, 1,  1},
    {"SaunaLit",         "sauna",      nullptr, "the sauna",           &StoryState::SaunaLit,         FieldShape::Number, 0,       1,              20, 1,  1},
    {"NestStage",        "nest",       nullptr, "the nest",            &StoryState::NestStage,        FieldShape::Number, 0,       2,              21, 1,  1},
    {"ScarecrowTorn",    "scarecrow",  nullptr, "the scarecrow",       &StoryState::ScarecrowTorn,    FieldShape::Number, 0,       1,              22, 1,  1},
    {"LeprechaunCaught", "leprechaun", nullptr, "the leprechaun",      &StoryState::LeprechaunCaught, FieldShape::Number, 0,       1,              23, 1,  1},
    {"CurrentPart",      "part",       nullptr, "the chapter",         &StoryState::CurrentPart,      FieldShape::Number, kSplash, kLastPart,      24, 1,  1},
    {"GnomeCode",        "code",       nullptr, "a gnome colour",      &StoryState::GnomeCode,        FieldShape::Digits, 0,       6,              25, 6,  1},
    {"GnomeEntry",       "entry",      nullptr, "a gnome colour",      &StoryState::GnomeEntry,       FieldShape::Digits, 0,       6,              31, 6,  1},
};
// clang-format on

// A field by its word or its alias, or one entry of a Flags field ("P3"),
// with that entry's index in *index (0 for a field of one value, -1 for all
// the flags). nullptr when
// nothing is called so. The word "GnomeCode" is also an item's, whose
// flag the room data tests: the data asks the item first.
template <class State>
const Field<State>* FieldNamed(std::span<const Field<State>> fields, QStringView name, int* index = nullptr)
{
    for (const Field<State>& f : fields) {
        if (name == QLatin1String(f.word) || (f.alias && name == QLatin1String(f.alias))) {
            if (index)
                *index = f.shape == FieldShape::Flags ? -1 : 0;
            return &f;
        }
        const qsizetype prefix = f.entry ? qsizetype(std::char_traits<char>::length(f.entry)) : 0;
        if (f.entry && name.startsWith(QLatin1String(f.entry)) && name.size() > prefix) {
            bool ok = false;
            const int i = name.mid(prefix).toInt(&ok);
            if (ok && i >= 0 && name.mid(prefix).front().isDigit()) {
                if (index)
                    *index = i;  // may lie past the field: the caller says so in its own words
                return &f;
            }
        }
    }
    return nullptr;
}
inline const StateField* StateFieldNamed(QStringView name, int* index = nullptr)
{
    return FieldNamed<StoryState>(kStateFields, name, index);
}

// One value of the state as the tools and tests write it, `name=value`:
// `SaunaLit=1` or the play tool's `sauna=1`, `P3=2` for an entry of
// Progress, `code=123456` for the gnome digits.
struct FieldSetting {
    const StateField* field = nullptr;  // nullptr: no field is called so
    int index = 0;                      // the entry, of a Flags field; -1: all of them
    QString name, value;                // as written
};
inline FieldSetting SettingOf(const QString& text)
{
    FieldSetting s;
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq < 0)
        return s;
    s.name = text.left(eq);
    s.value = text.mid(eq + 1);
    s.field = StateFieldNamed(s.name, &s.index);
    return s;
}
// Writes the value as it stands, unchecked but for the entry being one of
// the field's; says whether it did.
inline bool Apply(StoryState& g, const FieldSetting& s)
{
    if (!s.field || s.index < 0 || s.index >= s.field->size)
        return false;
    if (QString* text = s.field->text(g))
        *text = s.value;
    else
        s.field->set(g, s.index, s.value.toInt());
    return true;
}

// A table of fields as a save file: every byte a value plus 64, no header;
// a file's length says its version.
template <class State>
class SaveLayout {
public:
    constexpr explicit SaveLayout(std::span<const Field<State>> fields) : fields_(fields) {}

    constexpr int latest() const
    {
        int v = 0;
        for (const Field<State>& f : fields_)
            v = std::max(v, f.since);
        return v;
    }
    // The bytes of a file of that version.
    constexpr int length(int version) const
    {
        int n = 0;
        for (const Field<State>& f : fields_)
            if (f.since <= version)
                n = std::max(n, f.at + f.size);
        return n;
    }
    // What is wrong with the table as a file's layout, or nullptr: each
    // version adds fields, its bytes follow the last version's without a gap
    // or an overlap, and a number takes one byte.
    constexpr const char* problem() const
    {
        if (latest() < 1)
            return "no fields";
        for (int v = 1; v <= latest(); ++v) {
            if (length(v) <= length(v - 1))
                return "a version that adds no bytes";
            for (int byte = length(v - 1); byte < length(v); ++byte) {
                int owners = 0;
                for (const Field<State>& f : fields_)
                    if (f.since == v && byte >= f.at && byte < f.at + f.size)
                        ++owners;
                if (owners != 1)
                    return owners ? "two fields share a byte" : "a byte that no field holds";
            }
        }
        for (const Field<State>& f : fields_) {
            if (f.since < 1 || f.size < 1 || f.lo > f.hi || f.at < length(f.since - 1))
                return "a field out of its version's place";
            if ((f.shape == FieldShape::Number) != (f.size == 1))
                return "a number that does not take one byte";
            if (f.lo + kOffset < 0 || (f.hi != kLastRoom && f.hi + kOffset > 255))
                return "a value that no byte can hold";
        }
        return nullptr;
    }

    // The version whose file is that long; 0 for none.
    int versionOfLength(qint64 bytes) const
    {
        for (int v = 1; v <= latest(); ++v)
            if (length(v) == bytes)
                return v;
        return 0;
    }
    // Why a file of that length is no save, or nothing when it may be one.
    QString wrongLength(qint64 bytes) const
    {
        if (versionOfLength(bytes))
            return QString();
        QStringList lengths;
        for (int v = 1; v <= latest(); ++v)
            lengths << QString::number(length(v));
        const QString last = lengths.takeLast();
        const QString known = lengths.isEmpty() ? last : lengths.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
        QString why = QStringLiteral("A save file is %1 bytes long, and this one is %2.").arg(known).arg(bytes);
        if (bytes > length(latest()))
            why += QStringLiteral(" A later version of the game may have written it.");
        return why;
    }

    // The shortest file that holds every value not at its default.
    QByteArray encode(const State& s) const
    {
        int version = 1;
        for (const Field<State>& f : fields_)
            if (!f.atDefault(s))
                version = std::max(version, f.since);
        QByteArray bytes(length(version), char(kOffset));
        for (const Field<State>& f : fields_)
            if (f.since <= version)
                for (int i = 0; i < f.size; ++i)
                    bytes[f.at + i] = static_cast<char>(static_cast<unsigned char>(f.get(s, i) + kOffset));
        return bytes;
    }

    // Reads the bytes into a fresh state, fields of later versions at their
    // defaults; the first value out of its range refuses the whole file,
    // with the reason in *why. `rooms` is the world's count of rooms.
    std::optional<State> decode(const QByteArray& bytes, int rooms, QString* why) const
    {
        auto refuse = [why](const QString& text) {
            if (why)
                *why = text;
            return std::nullopt;
        };
        const int version = versionOfLength(bytes.size());
        if (!version)
            return refuse(wrongLength(bytes.size()));
        State s{};
        for (const Field<State>& f : fields_) {
            if (f.since > version)
                continue;
            for (int i = 0; i < f.size; ++i) {
                const int at = f.at + i;
                const int v = static_cast<unsigned char>(bytes[at]) - kOffset;
                if (v < f.lo || v > f.highest(rooms))
                    return refuse(QStringLiteral("Byte %1 (%2) says %3, where %4 to %5 belong.")
                                      .arg(at + 1)
                                      .arg(QLatin1String(f.what))
                                      .arg(v)
                                      .arg(f.lo)
                                      .arg(f.highest(rooms)));
                f.set(s, i, v);
            }
        }
        return s;
    }

private:
    static constexpr int kOffset = 64;
    std::span<const Field<State>> fields_;
};

inline constexpr SaveLayout<StoryState> kSaveLayout{kStateFields};
static_assert(kSaveLayout.problem() == nullptr);

}  // namespace bramble
