/*
 * Parses the line-based world data into a Catalogue of prop kinds, sounds and rooms, with each
 * room's grids, props, settings, exits and music, and serves the parsed world to the game.
 * ParseCatalogue reads the lines of all files in a single pass, keeping a pointer to the current
 * kind or room that the lines after it add to. Exits and music can name rooms and sounds defined
 * further on, so they are queued and resolved after the pass. WorldCatalogue parses the game's
 * resource files once and aborts if that fails, unless a WorldOverride has installed another
 * catalogue. Conditions and settings read and write GameState through StateField get and set.
 */
#include "world/catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/game_data.h"
#include "core/game_state.h"
#include "core/maps.h"
#include "core/speakers.h"

namespace bramble {

// With equal false the comparison is inverted, so a != test passes when the field differs from the
// value.
bool Condition::holds(const GameState& g) const { return (field->get(g, index) == value) == equal; }

void Setting::apply(GameState& g) const
{
    // When the conditions fail the field keeps its value, so of several settings the last one that
    // holds wins.
    if (AllHold(when, g))
        value.field->set(g, value.index, value.value);
}

// An empty list holds, which makes a line without "if" unconditional.
bool AllHold(const std::vector<Condition>& when, const GameState& g)
{
    for (const auto& c : when)
        if (!c.holds(g))
            return false;
    return true;
}

// '0'..'9' give 0..9 and 'A'..'O' give 10..24, so 'C' gives 12; lower case and any other character
// give -1.
int CodeOfLabel(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('O'))
        return 10 + c.unicode() - 'A';
    return -1;
}

// The inverse of CodeOfLabel; codes outside 0..24 give '?'.
QChar LabelOfCode(int code)
{
    if (code >= 0 && code <= 9)
        return QLatin1Char(static_cast<char>('0' + code));
    if (code >= 10 && code <= 24)
        return QLatin1Char(static_cast<char>('A' + code - 10));
    return QLatin1Char('?');
}

namespace {

// Largest kind number; kind 0 is the placeholder, so the data can define at most 255 kinds.
constexpr int kMostKinds = 255;  // a map cell holds a kind in one byte

// Linear scan of a fixed word table; returns the index of the first match, or -1.
template <std::size_t N>
int wordIn(const char* const (&words)[N], const QString& word)
{
    for (std::size_t i = 0; i < N; ++i)
        if (word == QLatin1String(words[i]))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

bool ParseCondition(const QString& text, Condition* c)
{
    // A word, = or !=, then a word, with no spaces: "Beans=gone" captures Beans, = and gone.
    static const QRegularExpression re(QStringLiteral("^(\\w+)(=|!=)(\\w+)$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    const QString var = m.captured(1), value = m.captured(3);
    c->equal = m.captured(2) == QLatin1String("=");
    static const char* const states[] = {"notfound", "carried", "gone"};
    static const char* const codeStates[] = {"untold", "told", "solved"};
    // Item names are tried first, so the test reads the Progress field at the item's index, with
    // the value taken as the position of the state word in its list.
    if (const int item = wordIn(kItemNames, var); item >= 0) {
        c->field = StateFieldNamed(u"Progress");
        c->index = item;
        // The gnome code has its own three state words; any other item uses notfound, carried and
        // gone, in that order.
        c->value = item == Index(Item::GnomeCode) ? wordIn(codeStates, value) : wordIn(states, value);
        return c->value >= 0;
    }
    c->field = StateFieldNamed(var);
    // Only fields of one number are allowed, and the name must match the field's word exactly.
    if (!c->field || c->field->shape != FieldShape::Number || var != QLatin1String(c->field->word))
        return false;
    bool ok = false;
    c->value = value.toInt(&ok);
    // The value must be an integer within the field's lo..hi range, inclusive.
    return ok && c->value >= c->field->lo && c->value <= c->field->hi;
}

namespace {

// No words after from means no conditions; otherwise words[from] must be "if" with at least one
// condition after it, and every remaining word must parse. All of them must hold together.
bool parseConditions(const QStringList& words, int from, std::vector<Condition>* out)
{
    if (from >= words.size())
        return true;
    if (words[from] != QLatin1String("if") || from + 1 >= words.size())
        return false;
    for (int i = from + 1; i < words.size(); ++i) {
        Condition c;
        if (!ParseCondition(words[i], &c))
            return false;
        out->push_back(c);
    }
    return true;
}

// A line's words, a quoted text kept whole: `take Scarecrow "I'm not leaving."`.
QStringList wordsOf(const QString& line, QString* quoted)
{
    // The quoted text runs from the first quote to a quote that ends the line, with inner quotes
    // kept. A line whose only quote is its last character keeps that quote in its words.
    const qsizetype open = line.indexOf(QLatin1Char('"'));
    QString head = line;
    if (open >= 0 && line.endsWith(QLatin1Char('"')) && line.size() - 1 > open) {
        *quoted = line.mid(open + 1, line.size() - open - 2);
        head = line.left(open);
    } else {
        *quoted = QString();
    }
    return head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The position in this list is the direction's index into RoomData::exits.
const QStringList kDirections = {QStringLiteral("upleft"), QStringLiteral("downleft"), QStringLiteral("upright"),
                                 QStringLiteral("downright")};

}  // namespace

// Linear search; the first sound with the name is returned.
const SoundCue* Catalogue::sound(const QString& name) const
{
    for (const SoundCue& cue : sounds)
        if (cue.name == name)
            return &cue;
    return nullptr;
}

bool ParseCatalogue(const std::vector<DataFile>& files, Catalogue* out, QString* error)
{
    *out = Catalogue{};
    // Kind 0 is the placeholder, so the data's kinds are numbered from 1.
    out->kinds.push_back(KindData{QStringLiteral("None"), {}, {}, {}, {}, {}});
    // Every line of every file, and where it stands: its file and its line there.
    QStringList lines;
    // Maps each index in lines to its file's name and its 1-based line number in that file. The
    // pointers refer to the names in files, which outlive the parse.
    std::vector<std::pair<const QString*, int>> where;
    for (const auto& [name, text] : files) {
        const QStringList own = text.split(QLatin1Char('\n'));
        for (int i = 0; i < own.size(); ++i)
            where.emplace_back(&name, i + 1);
        lines << own;
    }
    RoomData* room = nullptr;
    KindData* kind = nullptr;
    // Exits and music name rooms and sounds that may come later: settled at the end.
    struct Pending {
        int line;
        int room, direction;
        QString to;
    };
    std::vector<Pending> exits;
    std::vector<Pending> music;  // direction unused
    // Always returns false, and writes a message only when error is given. With 50 lines in all
    // and a failing index of 50, at clamps to 49 and the number is one past the last line's
    // number.
    auto fail = [&](int line, const QString& why) {
        if (!error)
            return false;
        // A grid the data cuts short fails past its last line.
        const std::size_t at = std::min(static_cast<std::size_t>(line), where.size() - 1);
        const QString& file = *where[at].first;
        const int number = where[at].second + line - static_cast<int>(at);
        *error = file.isEmpty() ? QStringLiteral("line %1: %2").arg(number).arg(why)
                                : QStringLiteral("%1:%2: %3").arg(file).arg(number).arg(why);
        return false;
    };
    // Lower-case words joined by hyphens, such as door-opens.
    static const QRegularExpression soundRe(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    // One digit per bound, such as random(2-4,0-9).
    static const QRegularExpression randomRe(QStringLiteral("^random\\((\\d)-(\\d),(\\d)-(\\d)\\)$"));
    // A capital letter, then word characters.
    static const QRegularExpression wordRe(QStringLiteral("^[A-Z]\\w*$"));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString quoted;
        const QStringList words = wordsOf(line, &quoted);
        // A line made only of a quoted text has no words left.
        if (words.isEmpty())
            return fail(n, QStringLiteral("unknown line"));
        const QString& what = words[0];

        if (what == QLatin1String("kind")) {
            if (words.size() != 2 || !wordRe.match(words[1]).hasMatch() || quoted.isEmpty())
                return fail(n, QStringLiteral("expected 'kind Word \"what it is\"'"));
            for (const KindData& other : out->kinds)
                if (other.word == words[1])
                    return fail(n, QStringLiteral("kind %1 twice").arg(words[1]));
            // A kind the code names keeps the number the code knows it by.
            const int number = static_cast<int>(out->kinds.size());
            const int known = wordIn(kKindNames, words[1]);
            // A word listed in kKindNames must be defined at that position: a word listed at index
            // 3 must be the third kind in the data.
            if (known >= 0 && known != number)
                return fail(n, QStringLiteral("kind %1 is number %2 in the code, not %3").arg(words[1]).arg(known).arg(number));
            if (number > kMostKinds)
                return fail(n, QStringLiteral("more kinds than a map can hold"));
            out->kinds.push_back(KindData{words[1], quoted, {}, {}, {}, {}});
            // The kind and room pointers point into vectors, so each one is reset whenever its
            // vector grows.
            kind = &out->kinds.back();
            room = nullptr;
            continue;
        }
        if (what == QLatin1String("look") || what == QLatin1String("take")) {
            if (!kind)
                return fail(n, QStringLiteral("%1 outside a kind").arg(what));
            PropAnswer answer;
            // The three forms are a narrator text, a speaker with a text, and a scene name without
            // a text.
            if (words.size() == 1 && !quoted.isEmpty()) {
                answer.text = quoted;
            } else if (words.size() == 2 && !quoted.isEmpty()) {
                if (!SpeakerNamed(words[1]))
                    return fail(n, QStringLiteral("nobody is called %1").arg(words[1]));
                answer.speaker = words[1];
                answer.text = quoted;
            } else if (words.size() == 2 && quoted.isEmpty()) {
                answer.scene = words[1];
            } else {
                return fail(n, QStringLiteral("expected '%1 \"text\"', '%1 Speaker \"text\"' or '%1 Scene'").arg(what));
            }
            (what == QLatin1String("look") ? kind->look : kind->take) = answer;
            continue;
        }
        if (what == QLatin1String("interact") || what == QLatin1String("use")) {
            if (!kind)
                return fail(n, QStringLiteral("%1 outside a kind").arg(what));
            if (words.size() != 2 || !quoted.isEmpty())
                return fail(n, QStringLiteral("expected '%1 Scene'").arg(what));
            (what == QLatin1String("interact") ? kind->interact : kind->use) = words[1];
            continue;
        }

        if (what == QLatin1String("sound")) {
            static const char* const soundKinds[] = {"effect", "music", "sting"};
            // A quoted caption is not counted among the words, so it is optional.
            if (words.size() != 3)
                return fail(n, QStringLiteral("expected 'sound name kind' or 'sound name kind \"[caption]\"'"));
            if (!soundRe.match(words[1]).hasMatch())
                return fail(n, QStringLiteral("a sound's name is lower-case words joined by -, not %1").arg(words[1]));
            if (out->sound(words[1]))
                return fail(n, QStringLiteral("sound %1 twice").arg(words[1]));
            const int k = wordIn(soundKinds, words[2]);
            if (k < 0)
                return fail(n, QStringLiteral("a sound is an effect, music or a sting, not %1").arg(words[2]));
            // The cast assumes soundKinds lists its names in the order of the values of SoundKind.
            out->sounds.push_back(SoundCue{words[1], static_cast<SoundKind>(k), quoted});
            room = nullptr;
            kind = nullptr;
            continue;
        }
        if (what == QLatin1String("room")) {
            if (words.size() != 2 || !wordRe.match(words[1]).hasMatch() || quoted.isEmpty())
                return fail(n, QStringLiteral("expected 'room Word \"The room's name\"'"));
            // Taken before the push, so it is the new room's index.
            const int number = out->roomCount();
            for (const RoomData& other : out->rooms)
                if (other.word == words[1])
                    return fail(n, QStringLiteral("room %1 twice").arg(words[1]));
            const int known = wordIn(kRoomNames, words[1]);
            if (known >= 0 && known != number)
                return fail(n, QStringLiteral("room %1 is number %2 in the code, not %3").arg(words[1]).arg(known).arg(number));
            if (number >= kRoomSlots)
                return fail(n, QStringLiteral("more rooms than the maps hold"));
            out->rooms.push_back(RoomData{});
            room = &out->rooms.back();
            room->word = words[1];
            room->title = quoted;
            kind = nullptr;
            continue;
        }
        // A kind line clears the room pointer, so every line below needs a room line before it.
        if (!room)
            return fail(n, QStringLiteral("data before the first room or kind"));
        if (what == QLatin1String("grid")) {
            Grid grid;
            int next = 1;
            if (words.size() > 1 && words[1].startsWith(QLatin1String("base="))) {
                const QString b = words[1].mid(5);
                // The base must be a single label character: "base=AB" is rejected.
                grid.base = b.size() == 1 ? CodeOfLabel(b[0]) : -1;
                if (grid.base < 0)
                    return fail(n, QStringLiteral("bad base code"));
                next = 2;
            }
            if (!parseConditions(words, next, &grid.when))
                return fail(n, QStringLiteral("bad condition"));
            for (int row = 0; row < 10; ++row) {
                // n moves past the ten rows, so the outer loop goes on after the grid. The rows
                // are not trimmed for comments, and a blank row fails.
                if (++n >= lines.size())
                    return fail(n, QStringLiteral("grid ends early"));
                const QStringList cells = lines[n].split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (cells.size() != 10)
                    return fail(n, QStringLiteral("a grid row needs 10 cells"));
                for (int col = 0; col < 10; ++col) {
                    if (cells[col].size() != 2)
                        return fail(n, QStringLiteral("a cell is two characters"));
                    for (int half = 0; half < 2; ++half) {
                        const QChar c = cells[col][half];
                        const int code = c == QLatin1Char('.') ? -1 : CodeOfLabel(c);
                        if (code < 0 && c != QLatin1Char('.'))
                            return fail(n, QStringLiteral("unknown tile label"));
                        // Two halves per cell and twenty per row: row 1, column 3, second half
                        // goes to 20 + 6 + 1 = 27.
                        grid.halves[static_cast<std::size_t>(20 * row + 2 * col + half)] = static_cast<short>(code);
                    }
                }
            }
            room->grids.push_back(grid);
            continue;
        }
        // A prop line with fewer than three words falls through to "unknown line".
        if (what == QLatin1String("prop") && words.size() >= 3) {
            PropLine p;
            const auto m = randomRe.match(words[1]);
            if (m.hasMatch()) {
                p.random = true;
                p.rowLo = m.captured(1).toInt();
                p.rowHi = m.captured(2).toInt();
                p.colLo = m.captured(3).toInt();
                p.colHi = m.captured(4).toInt();
                if (p.rowLo > p.rowHi || p.colLo > p.colHi)
                    return fail(n, QStringLiteral("empty random range"));
            } else {
                bool ok = false;
                p.cell = words[1].toInt(&ok);
                // A fixed cell is 10 * row + column, so 0..99.
                if (!ok || p.cell < 0 || p.cell > 99)
                    return fail(n, QStringLiteral("bad cell"));
            }
            p.kind = -1;
            // The kind must already be defined, which is why kinds come before the rooms that use
            // them.
            for (int k = 1; k <= out->kindCount(); ++k)
                if (out->kinds[static_cast<std::size_t>(k)].word == words[2])
                    p.kind = k;
            if (p.kind < 0)
                return fail(n, QStringLiteral("no kind is called %1").arg(words[2]));
            if (!parseConditions(words, 3, &p.when))
                return fail(n, QStringLiteral("bad condition"));
            room->props.push_back(p);
            continue;
        }
        if (what == QLatin1String("set") && words.size() >= 2) {
            Setting setting;
            // A field of one value: the data sets no item.
            if (!ParseCondition(words[1], &setting.value) || !setting.value.equal
                || setting.value.field->shape != FieldShape::Number)
                return fail(n, QStringLiteral("expected 'set Field=N', a state field of one value and its value"));
            if (!parseConditions(words, 2, &setting.when))
                return fail(n, QStringLiteral("bad condition"));
            room->settings.push_back(setting);
            continue;
        }
        if (what == QLatin1String("stay") && words.size() >= 2 && !quoted.isEmpty()) {
            const int direction = static_cast<int>(kDirections.indexOf(words[1]));
            if (direction < 0)
                return fail(n, QStringLiteral("a way out is upleft, downleft, upright or downright"));
            Exit& exit = room->exits[static_cast<std::size_t>(direction)];
            // Each direction takes one stay line.
            if (!exit.stay.isEmpty())
                return fail(n, QStringLiteral("two lines to stay %1").arg(words[1]));
            // The quoted text is not counted among the words, so the conditions start at word 2.
            if (!parseConditions(words, 2, &exit.stayWhen))
                return fail(n, QStringLiteral("bad condition"));
            exit.stay = quoted;
            continue;
        }
        if (what == QLatin1String("exit") && words.size() >= 3) {
            const int direction = static_cast<int>(kDirections.indexOf(words[1]));
            if (direction < 0)
                return fail(n, QStringLiteral("a way out is upleft, downleft, upright or downright"));
            Exit& exit = room->exits[static_cast<std::size_t>(direction)];
            if (!exit.when.empty() || exit.to >= 0)
                return fail(n, QStringLiteral("two ways out %1").arg(words[1]));
            // An optional "door" after the target moves the conditions along by one word.
            exit.door = words.size() > 3 && words[3] == QLatin1String("door");
            if (!parseConditions(words, exit.door ? 4 : 3, &exit.when))
                return fail(n, QStringLiteral("bad condition"));
            exits.push_back({n, out->roomCount() - 1, direction, words[2]});
            // Any value of 0 or more marks the way out as taken, so a second exit line in the same
            // direction fails before the targets are resolved.
            exit.to = out->roomCount();  // a mark until it is settled
            continue;
        }
        if (what == QLatin1String("music")) {
            if (words.size() != 2)
                return fail(n, QStringLiteral("expected 'music name', a sound of the music"));
            if (std::any_of(music.begin(), music.end(), [&](const Pending& p) { return p.room == out->roomCount() - 1; }))
                return fail(n, QStringLiteral("two lines of music"));
            // The music is queued for the current room; the direction field is left at 0.
            music.push_back({n, out->roomCount() - 1, 0, words[1]});
            continue;
        }
        if (what == QLatin1String("propbase") && words.size() == 2) {
            bool ok = false;
            // Any integer is accepted, negatives included.
            room->propBase = words[1].toInt(&ok);
            if (!ok)
                return fail(n, QStringLiteral("expected 'propbase <twips>'"));
            continue;
        }
        return fail(n, QStringLiteral("unknown line"));
    }
    for (const Pending& p : exits) {
        int to = -1;
        for (int r = 0; r < out->roomCount(); ++r)
            if (out->rooms[static_cast<std::size_t>(r)].word == p.to)
                to = r;
        if (to < 0)
            return fail(p.line, QStringLiteral("no room is called %1").arg(p.to));
        // The queued room index and direction find the exit again; the vectors no longer grow at
        // this point.
        out->rooms[static_cast<std::size_t>(p.room)].exits[static_cast<std::size_t>(p.direction)].to = to;
    }
    for (const Pending& p : music) {
        const SoundCue* cue = out->sound(p.to);
        if (!cue)
            return fail(p.line, QStringLiteral("no sound is called %1").arg(p.to));
        if (cue->kind != SoundKind::Music)
            return fail(p.line, QStringLiteral("sound %1 is not music").arg(p.to));
        // The index of the cue in sounds, found from the pointer's offset.
        out->rooms[static_cast<std::size_t>(p.room)].music = static_cast<int>(cue - out->sounds.data());
    }
    for (const RoomData& r : out->rooms)
        if (r.grids.empty())
            return fail(static_cast<int>(lines.size()) - 1, QStringLiteral("room %1 has no grid").arg(r.word));
    return true;
}

namespace {

// Null means the parsed built-in world is used.
const Catalogue* g_override = nullptr;

}  // namespace

bool ParseCatalogue(const QStringList& texts, Catalogue* out, QString* error)
{
    // The texts are joined with newlines and given an empty name, so a fault says "line N",
    // counted through all the texts.
    return ParseCatalogue(std::vector<DataFile>{{QString(), texts.join(QLatin1Char('\n'))}}, out, error);
}

std::vector<DataFile> WorldFiles()
{
    RequireGameData();
    std::vector<DataFile> files;
    for (const char* name : {"kinds.txt", "rooms.txt", "sounds.txt"}) {
        QFile f(QStringLiteral(":/") + QLatin1String(name));
        // A resource that fails to open adds empty text, which leaves the world without rooms and
        // makes WorldCatalogue abort.
        files.emplace_back(QLatin1String(name), f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
    }
    return files;
}

QStringList WorldData()
{
    QStringList texts;
    for (const DataFile& file : WorldFiles())
        texts << file.second;
    return texts;
}

const Catalogue& WorldCatalogue()
{
    if (g_override)
        return *g_override;
    // A function-local static is initialised once, on the first call that does not hit the
    // override.
    static const Catalogue catalogue = [] {
        Catalogue c;
        QString error;
        // A parse without rooms is treated as a failure too.
        if (!ParseCatalogue(WorldFiles(), &c, &error) || c.rooms.empty()) {
            // The data is built with the game; if it is broken the build is broken.
            std::fprintf(stderr, "bramblecap: world data: %s\n", qPrintable(error.isEmpty() ? QStringLiteral("missing") : error));
            std::abort();
        }
        return c;
    }();
    return catalogue;
}

// Saves the override already in place and installs this one; the destructor puts the saved one
// back, so nested overrides unwind in reverse order. The catalogue passed in must outlive the
// override.
WorldOverride::WorldOverride(const Catalogue& world) : previous_(g_override) { g_override = &world; }
WorldOverride::~WorldOverride() { g_override = previous_; }

// Linear search of the current world by word; -1 if no room has it.
int RoomNamed(const QString& word)
{
    const Catalogue& world = WorldCatalogue();
    for (int r = 0; r < world.roomCount(); ++r)
        if (world.rooms[static_cast<std::size_t>(r)].word == word)
            return r;
    return -1;
}

int KindNamed(const QString& word)
{
    const Catalogue& world = WorldCatalogue();
    // Starts at 1 to skip the placeholder kind.
    for (int k = 1; k <= world.kindCount(); ++k)
        if (world.kinds[static_cast<std::size_t>(k)].word == word)
            return k;
    return -1;
}

const SoundCue* SoundNamed(const QString& name) { return WorldCatalogue().sound(name); }

QString WorldText(const char* context, const QString& text)
{
    if (text.isEmpty())
        return text;  // an empty source text would fetch the catalogue's header
    // The source text is passed as UTF-8 under the given context.
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

QString KindLabel(int kind)
{
    const KindData* row = WorldCatalogue().kind(kind);
    // Kind 0 or an unknown number gives an empty string.
    return row ? WorldText(world_context::kKindLabel, row->label) : QString();
}

}  // namespace bramble
