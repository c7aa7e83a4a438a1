#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "core/stage.h"
#include "interaction/session.h"
#include "story/script_book.h"

namespace bramble {

// The scene every Interact ends with, also when nothing answered: the
// garden gnomes listening for their code.
inline constexpr const char* kEveryInteractEnds = "CheckGnomeCode";

// The scripts of the story, read and checked once: from the game's own
// data, or the book a test put in their place.
const ScriptBook& StoryScripts();
// What is wrong with the story's scripts, as "file:line: what"; empty when
// nothing is.
QString StoryProblem();
// The pieces of the story written in C++, by the word a script calls them by.
const std::vector<StoryHook>& StoryHooks();

// Puts a test's scripts in place of the story's for its lifetime.
class ScriptsOverride {
public:
    explicit ScriptsOverride(const ScriptBook& book);
    ~ScriptsOverride();
    ScriptsOverride(const ScriptsOverride&) = delete;
    ScriptsOverride& operator=(const ScriptsOverride&) = delete;

private:
    const ScriptBook* previous_;
};

// Plays scenes of a book, line by line: it stops at a wait the stage
// answers Later and goes on from the same line when run again. Scenes
// given together play last first, as if each ended by playing the one
// before it.
class ScenePlayer : public Playing {
public:
    ScenePlayer(const ScriptBook& book, std::vector<int> scenes);
    bool run(Session& s, Waited how) override;

private:
    struct Frame {
        int scene;
        std::size_t next = 0;
    };
    // After a wait that ended Over; false when the scene must end here.
    Waited step(Session& s, const ScriptStep& step);
    QString text(const Session& s, const ScriptText& t) const;

    const ScriptBook& book_;
    std::vector<Frame> frames_;
    const ScriptStep* waiting_ = nullptr;  // the wait it stopped at
    PointerStyle saved_ = PointerStyle::Custom;
};

// A scene of the story's scripts by name, ready to play; nullptr when there
// is none of that name.
std::unique_ptr<Playing> SceneNamed(const QString& name);

}  // namespace bramble
