// Lists every text of the world's data (src/world/kinds.txt, rooms.txt, the
// captions of sounds.txt) and
// of the story's scripts (src/story/scripts/*.story) as a C++ file of marked
// strings, read by lupdate like any other source and
// never compiled: the data's texts then reach the same catalogue as the
// code's, each with a note saying where it shows and who says it.
//   world_texts OUTPUT.cpp
// The data is the game's own, read by the game's own parser, so the list
// can never disagree with what the game says. A text said in several places
// is listed once in its context, with every thing that says it in its note.
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "story/scene_player.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

// A text, and where it shows: its note is `form` with {things} the things
// or rooms that say it and {words} their words in the data.
struct Entry {
    const char* context;
    QString text;
    QString form;
    QStringList things;
    QStringList words;
    QString note() const
    {
        return QString(form)
            .replace(QLatin1String("{things}"), things.join(QStringLiteral(", the ")))
            .replace(QLatin1String("{words}"), words.join(QStringLiteral(", ")));
    }
};

class Listing {
public:
    void add(const char* context, const QString& text, const QString& form, const QString& thing, const QString& word)
    {
        if (text.isEmpty())
            return;
        const auto key = std::make_pair(QString::fromLatin1(context), text);
        const auto found = index_.find(key);
        if (found == index_.end()) {
            index_.emplace(key, entries_.size());
            entries_.push_back({context, text, form, {thing}, {word}});
            return;
        }
        Entry& e = entries_[found->second];
        if (!e.words.contains(word)) {
            e.things.append(thing);
            e.words.append(word);
        }
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;  // in the order of the data
    std::map<std::pair<QString, QString>, std::size_t> index_;
};

QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

// Who answers: the narrator, or a speaker by the data's word for them.
QString who(const PropAnswer& a)
{
    return a.speaker.isEmpty() ? QStringLiteral("Pelwin, the narrator,") : QStringLiteral("The %1").arg(a.speaker);
}

// The ways out in the data's order.
const char* const kDirections[] = {"up and to the left", "down and to the left", "up and to the right",
                                   "down and to the right"};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: world_texts OUTPUT.cpp\n");
        return 2;
    }
    const Catalogue& world = WorldCatalogue();
    Listing list;
    for (int k = 1; k <= world.kindCount(); ++k) {
        const KindData& kind = world.kinds[static_cast<std::size_t>(k)];
        list.add(world_context::kKindLabel, kind.label,
                 QStringLiteral("kinds.txt, kind {words}: written under its picture when the things to click are shown, "
                                "and its name to the keyboard's focus and a screen reader. A word or two."),
                 kind.label, kind.word);
        if (kind.look.scene.isEmpty())
            list.add(world_context::kPropLook, kind.look.text,
                     who(kind.look) + QStringLiteral(" says this in the two-line talk box when the player looks at "
                                                    "the {things} (kinds.txt: {words})."),
                     kind.label, kind.word);
        if (kind.take.scene.isEmpty())
            list.add(world_context::kPropTake, kind.take.text,
                     who(kind.take) + QStringLiteral(" says this in the two-line talk box when the player tries to "
                                                    "take the {things} (kinds.txt: {words})."),
                     kind.label, kind.word);
    }
    for (int r = 0; r < world.roomCount(); ++r) {
        const RoomData& room = world.rooms[static_cast<std::size_t>(r)];
        list.add(world_context::kRoomName, room.title,
                 QStringLiteral("rooms.txt, room {words}: the room as the player says where they stand: beside a save "
                                "in the load dialog, and to a screen reader when the room shows and as the name "
                                "of the way out that leads there."),
                 room.title, room.word);
        for (std::size_t e = 0; e < room.exits.size(); ++e)
            list.add(world_context::kRoomStay, room.exits[e].stay,
                     QStringLiteral("Pelwin, the narrator, says this in the two-line talk box when the player takes "
                                    "the way out {things} while the story holds them back (rooms.txt: {words})."),
                     QStringLiteral("%1 of \"%2\"").arg(QLatin1String(kDirections[e]), room.title), room.word);
    }
    for (const SoundCue& sound : world.sounds)
        list.add(world_context::kSoundCaption, sound.caption,
                 QStringLiteral("sounds.txt, sound {words}: a sound told in words, for a player who cannot hear it. "
                                "Shown in the talk box's style while captions are on, said to a screen reader, "
                                "and kept in the conversation log. In square brackets, short, like a film's "
                                "subtitle for a sound."),
                 sound.name, sound.name);

    // The scripts' lines, each with its translator's note and its place.
    for (const SceneScript& scene : StoryScripts().scenes) {
        const auto add = [&](const ScriptText& t) {
            if (t.shape != TextShape::Line && t.shape != TextShape::WithName)
                return;
            // Where it is said, by the scene's name: a line number would
            // move the note at every edit above it.
            const QString place = QStringLiteral("scene %1 in %2").arg(scene.name, scene.file);
            const QString form = t.note.isEmpty() ? QStringLiteral("({words})") : t.note + QStringLiteral(" ({words})");
            list.add(scene.context.constData(), t.source, form, place, place);
        };
        for (const ScriptStep& step : scene.steps) {
            add(step.text);
            add(step.title);
        }
    }

    QString out = QStringLiteral(
        "// Made by tools/world_texts from src/world/kinds.txt, rooms.txt, sounds.txt and the\n"
        "// story's scripts, for lupdate alone: never compiled. Change the data,\n"
        "// not this file.\n"
        "#include <QtGlobal>\n\n"
        "static const char* const kWorldTexts[][2] = {\n");
    for (const Entry& e : list.entries()) {
        out += QStringLiteral("    //: %1\n").arg(e.note());
        out += QStringLiteral("    QT_TRANSLATE_NOOP(\"%1\", %2),\n").arg(QLatin1String(e.context), quoted(e.text));
    }
    out += QStringLiteral("};\n");

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "world_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
