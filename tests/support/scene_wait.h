#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "interaction/session.h"
#include "story/scene_player.h"
#include "support/wait.h"

namespace bramble {

// Plays a scene written for the test, through the session as the story
// plays its own: `lines` are the steps of one scene in the scripts' words
// ("busy", "wait", "done"), in a context of the tests' own. Returns once
// the scene has ended, by its last line or by the window going; false when
// it had not by the deadline. A test acts during its waits from timers.
// With `owner` (the window the session is the game of), a scene whose
// window has been deleted meanwhile has ended too.
inline bool PlayScene(Session& s, const QString& lines, const QObject* owner = nullptr)
{
    const QPointer<const QObject> alive(owner);
    auto book = std::make_shared<ScriptBook>();
    QString error;
    if (!ParseScripts({{QStringLiteral("test.story"), QStringLiteral("context TestScene\nscene Test\n") + lines}},
                      StoryHooks(), book.get(), &error))
        qFatal("a test's scene does not read: %s", qPrintable(error));
    Play(s, std::make_unique<ScenePlayer>(*book, std::vector<int>{0}));
    const bool ended = WaitFor([&] { return (owner && !alive) || !ScenePlaying(s); });
    if (!ended)  // a scene kept past its book would read freed steps
        s.playing.reset();
    return ended;
}

// A conversation's wait on "...", as a scene puts one: the marker shows and
// the pointer is busy until the player goes on (or the window goes).
inline bool PlayAWait(Session& s, const QObject* owner = nullptr)
{
    return PlayScene(s, QStringLiteral("busy\nwait\ndone\n"), owner);
}

}  // namespace bramble
