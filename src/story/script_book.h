#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/speakers.h"
#include "world/catalogue.h"

// The story's scenes as the scripts of src/story/scripts/ write them
// (docs/story-scripts.md), read once into steps the scene player walks.
namespace bramble {

// What a text of a script is made of.
enum class TextShape : std::uint8_t {
    Line,      // "..." translated in its scene's context
    WithName,  // "... %1 ..." name: the player's name in it
    Empty,     // "": the speaker's name and nothing said
    Code,      // the Scarecrow's colours of the gnome code
};

struct ScriptText {
    TextShape shape = TextShape::Empty;
    QString source;  // as written, untranslated
    QString note;    // the translator's, from its #: lines
    int line = 0;    // where it stands, for the catalogue's notes
};

// One step of a scene.
struct ScriptStep {
    enum Op : std::uint8_t {
        Narrate,  // text
        Say,      // who, slot, text
        Clear,    // slot
        Refuse,
        Busy,
        Done,
        Wait,
        Paint,
        Chapter,  // number
        Shake,
        Tell,     // text, title
        Set,      // setting
        Give,     // setting: an item carried; heard unless `argument` is 0
        Sound,    // sound
        Go,       // number: a room
        Show,     // number: a room
        Redraw,
        End,
        Stop,
        Play,     // number: a scene
        Hook,     // number: a hook, argument
        Unless,   // when: unless all hold, on to step `number`
        Jump,     // on to step `number`
    };
    Op op = Stop;
    Speaker who = Speaker::Narrator;
    int slot = 1;
    int number = 0;
    int argument = 0;
    ScriptText text;
    ScriptText title;
    Condition setting;
    SoundCue sound;
    std::vector<Condition> when;
    int line = 0;
};

struct SceneScript {
    QString name;
    QByteArray context;  // the translation context of its texts
    QString file;
    int line = 0;
    std::vector<ScriptStep> steps;
};

// A piece of the story that is logic rather than lines, written in C++:
// it says whether the scene goes on.
struct Session;
struct StoryHook {
    const char* word;
    bool takesNumber;
    bool (*run)(Session& s, int argument);
};

struct ScriptBook {
    std::vector<SceneScript> scenes;
    // -1 when no scene is called so.
    int sceneNamed(const QString& name) const;
};

// Reads scripts, each a file's name and its text, against the hooks the
// story has. On a fault, returns false with `error` naming the file, the
// line and what is wrong there.
bool ParseScripts(const std::vector<std::pair<QString, QString>>& files, const std::vector<StoryHook>& hooks,
                  ScriptBook* out, QString* error);

}  // namespace bramble
