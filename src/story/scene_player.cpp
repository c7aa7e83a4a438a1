// The scene player: walks a scene of the scripts step by step, and stops at
// a wait instead of waiting in an event loop of its own, so that nothing a
// window does while a conversation waits (closing, loading, a card over it)
// can pull the ground from under a script half played.

#include "story/scene_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "core/game_data.h"
#include "core/random.h"
#include "core/stage.h"
#include "interaction/actions.h"
#include "interaction/cues.h"
#include "story/story.h"

namespace bramble {

namespace {

// The book a ScriptsOverride put in place; while it is non-null, StoryScripts returns it instead
// of the game's own scripts.
const ScriptBook* g_override = nullptr;

// Read as they are named, so that a fault is always reported in the same file.
std::vector<std::pair<QString, QString>> scriptFiles()
{
    RequireGameData();
    std::vector<std::pair<QString, QString>> files;
    const QDir dir(QStringLiteral(":/story"));
    for (const QString& name : dir.entryList({QStringLiteral("*.story")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        // A file that fails to open is kept, with empty text, rather than dropped.
        files.emplace_back(name, f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
    }
    return files;
}

struct Read {
    ScriptBook book;
    QString error;
};

const Read& read()
{
    // Parsed once, on the first call from StoryProblem or StoryScripts; a failed parse keeps its
    // error and skips the check below.
    static const Read r = [] {
        Read r;
        if (!ParseScripts(scriptFiles(), StoryHooks(), &r.book, &r.error))
            return r;
        // A book that parses but lacks this scene still counts as broken, since every Interact
        // ends by playing it.
        if (r.book.sceneNamed(QString::fromLatin1(kEveryInteractEnds)) < 0)
            r.error = QStringLiteral("no scene is called %1, which every Interact ends with")
                          .arg(QLatin1String(kEveryInteractEnds));
        return r;
    }();
    return r;
}

}  // namespace

QString StoryProblem() { return read().error; }

QStringList StoryContexts()
{
    QStringList contexts;
    // One entry per translation context, in the order scenes first use it.
    for (const SceneScript& scene : StoryScripts().scenes)
        if (!contexts.contains(QLatin1String(scene.context)))
            contexts << QString::fromUtf8(scene.context);
    return contexts;
}

const ScriptBook& StoryScripts()
{
    // An override wins even when the game's own scripts are broken, so a test with one never
    // reaches the abort below.
    if (g_override)
        return *g_override;
    const Read& r = read();
    if (!r.error.isEmpty()) {
        // The game checks its scripts before it opens a window: only a
        // tool or a test that never asked can get here.
        std::fprintf(stderr, "bramblecap: story: %s\n", qPrintable(r.error));
        std::abort();
    }
    return r.book;
}

// Overrides nest: each remembers the one before it and its destructor restores it, so they must
// end in the reverse order they began.
ScriptsOverride::ScriptsOverride(const ScriptBook& book) : previous_(g_override) { g_override = &book; }
ScriptsOverride::~ScriptsOverride() { g_override = previous_; }

ScenePlayer::ScenePlayer(const ScriptBook& book, std::vector<int> scenes) : book_(book)
{
    // Frames form a stack whose back plays first, so the last scene given starts and the earlier
    // ones follow as it finishes; e.g. {A, B} plays B, then A.
    for (int scene : scenes)
        frames_.push_back({scene});
}

QString ScenePlayer::text(const Session& s, const ScriptText& t) const
{
    switch (t.shape) {
    case TextShape::Empty: return QString();
    case TextShape::Code: return GnomeCodeColours(s.state.GnomeCode);
    case TextShape::Line:
    case TextShape::WithName: break;
    }
    // Lines are translated in the context of the scene now playing, looked up each time a line is
    // said.
    const QByteArray& context = book_.scenes[static_cast<std::size_t>(frames_.back().scene)].context;
    const QString said = QCoreApplication::translate(context.constData(), t.source.toUtf8().constData());
    return t.shape == TextShape::WithName ? said.arg(s.state.PlayerName) : said;
}

Waited ScenePlayer::step(Session& s, const ScriptStep& step)
{
    GameState& g = s.state;
    Stage& stage = s.stage;
    Frame& frame = frames_.back();
    using S = ScriptStep;
    switch (step.op) {
    case S::Narrate: NarratorLine(stage, text(s, step.text)); break;
    case S::Say: stage.Say(step.slot, text(s, step.text), step.who, Name(step.who, g), ColourOf(step.who)); break;
    case S::Clear: stage.ClearLine(step.slot); break;
    case S::Refuse: RefuseUse(s); break;
    case S::Busy: saved_ = stage.BeginWait(); break;
    case S::Done: stage.EndWait(saved_); break;
    case S::Wait: {
        // ContinueFlag is 0 while the wait is open and 1 once the player has continued, whether
        // the stage answers Over at once or run resumes after a Later.
        g.ContinueFlag = 0;
        const Waited how = stage.WaitForContinue();
        if (how == Waited::Over)
            g.ContinueFlag = 1;
        return how;
    }
    case S::Paint: return stage.Sleep(0);
    case S::Chapter: return StartChapter(s, step.number);
    case S::Shake: {
        std::array<double, 11> jitter{};
        for (double& dx : jitter)
            dx = s.random.Next() * 100 - 50;
        return stage.ShakeFloor(jitter);
    }
    case S::Tell: return stage.Tell(text(s, step.text), text(s, step.title));
    case S::Set: step.setting.field->set(g, step.setting.index, step.setting.value); break;
    case S::Give:
        step.setting.field->set(g, step.setting.index, step.setting.value);
        if (step.argument)
            PlaySound(s, cue::kItemTaken);
        break;
    case S::Sound: PlaySound(s, step.sound); break;
    case S::Go:
        g.CurrentRoom = static_cast<decltype(g.CurrentRoom)>(step.number);
        LoadRoom(s, step.number);
        break;
    case S::Show: LoadRoom(s, step.number); break;
    case S::Redraw: LoadRoom(s, g.CurrentRoom); break;
    case S::End:
        s.over = true;
        frames_.clear();
        stage.EndGame();
        break;
    // Sends the frame past its last step, so run pops it and the scene that played it, if any,
    // goes on.
    case S::Stop: frame.next = book_.scenes[static_cast<std::size_t>(frame.scene)].steps.size(); break;
    // The pushed scene runs to its end before the rest of this one resumes.
    case S::Play: frames_.push_back({step.number}); break;
    case S::Hook:
        // A hook that returns false ends its scene here, as Stop does.
        if (!StoryHooks()[static_cast<std::size_t>(step.number)].run(s, step.argument))
            frame.next = book_.scenes[static_cast<std::size_t>(frame.scene)].steps.size();
        break;
    case S::Unless:
        // A failed test jumps to the index the parser stored in number: the start of the next
        // branch, or the step after the fi.
        if (!AllHold(step.when, g))
            frame.next = static_cast<std::size_t>(step.number);
        break;
    case S::Jump: frame.next = static_cast<std::size_t>(step.number); break;
    }
    return Waited::Over;
}

bool ScenePlayer::run(Session& s, Waited how)
{
    // On resuming after a Later, the step it stopped at is taken and cleared; Gone then ends the
    // session, and a Wait records the player's continue as step would have.
    if (const ScriptStep* waited = std::exchange(waiting_, nullptr)) {
        if (how == Waited::Gone) {
            s.over = true;
            return true;
        }
        if (waited->op == ScriptStep::Wait)
            s.state.ContinueFlag = 1;
    }
    while (!frames_.empty()) {
        Frame& frame = frames_.back();
        const std::vector<ScriptStep>& steps = book_.scenes[static_cast<std::size_t>(frame.scene)].steps;
        if (frame.next >= steps.size()) {
            frames_.pop_back();
            continue;
        }
        // next is advanced before the step runs, so Unless, Jump and Stop can overwrite it, and a
        // Later resumes on the following step.
        const ScriptStep& now = steps[frame.next++];
        switch (step(s, now)) {
        case Waited::Over: break;
        // The step is kept so the next run knows what it waited on; false tells the caller the
        // scenes are not finished.
        case Waited::Later: waiting_ = &now; return false;
        case Waited::Gone: s.over = true; return true;
        }
    }
    // True once every frame has played out, including after End cleared them.
    return true;
}

std::unique_ptr<Playing> SceneNamed(const QString& name)
{
    const ScriptBook& book = StoryScripts();
    const int scene = book.sceneNamed(name);
    if (scene < 0)
        return nullptr;
    return std::make_unique<ScenePlayer>(book, std::vector<int>{scene});
}

}  // namespace bramble
