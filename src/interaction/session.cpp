/*
 * Runs scenes that may stop to wait on the player, and redraws rooms. Play keeps a scene whose
 * first run has not finished in Session::playing. ResumeScene runs that scene again, and once it
 * finishes, runs the one callback that PlayThen stored in afterScene. OpenGame uses this to show
 * the chapter card before it draws the first room.
 */
#include "interaction/session.h"

#include <QCoreApplication>
#include <utility>

#include "core/game_state.h"
#include "core/stage.h"
#include "interaction/cues.h"
#include "world/builder.h"

namespace bramble {

void LoadRoom(Session& s, int room)
{
    BuildWorld(s.state, s.random);
    // shown and shownLook record what is on screen, so ShowRoomChanges can later compare the
    // state's look against it.
    s.shown = ComputeRoomView(s.state, room);
    s.shownLook = LookOf(s.state, room);
    s.stage.ShowRoom(s.shown);
    // A room's picture shown to the player standing elsewhere brings no music.
    if (room == s.state.CurrentRoom)
        PlayRoomMusic(s, room);
}

void ShowRoomChanges(Session& s)
{
    // Before the first room is drawn there is nothing on screen to mend.
    if (!s.over && s.shownLook.room >= 0 && LookOf(s.state, s.state.CurrentRoom) != s.shownLook)
        LoadRoom(s, s.state.CurrentRoom);
}

void PlayThen(Session& s, const std::function<void()>& start, std::function<void()> after)
{
    s.afterScene = std::move(after);
    start();
    // No scene is left waiting, so start has ended and after runs now. exchange empties afterScene
    // first, so after runs once, even if it starts another PlayThen.
    if (!s.playing && s.afterScene)
        std::exchange(s.afterScene, {})();
}

void Play(Session& s, std::unique_ptr<Playing> scene)
{
    // A scene whose run returns false still waits, and it is kept for ResumeScene to continue.
    if (!scene->run(s, Waited::Over))
        s.playing = std::move(scene);
}

void ResumeScene(Session& s, Waited how)
{
    // With no scene, or a scene still waiting, afterScene stays for a later resume.
    if (!s.playing || !s.playing->run(s, how))
        return;
    s.playing.reset();
    if (s.afterScene)
        std::exchange(s.afterScene, {})();
}

void PlayAnswer(Session& s, const std::function<void()>& answer)
{
    // The state as the answer began, held until its scenes end and any change is redrawn.
    s.sceneStart = static_cast<const StoryState&>(s.state);
    PlayThen(s, answer, [&s] {
        ShowRoomChanges(s);
        s.sceneStart.reset();
    });
}

Waited StartChapter(Session& s, int part)
{
    s.state.CurrentPart = static_cast<std::uint8_t>(part);
    PlaySound(s, cue::kChapter);
    return s.stage.PlayCard(part);
}

namespace {

class Card : public Playing {
public:
    explicit Card(int part) : part_(part) {}
    bool run(Session& s, Waited how) override
    {
        if (!started_) {
            started_ = true;
            how = StartChapter(s, part_);
            // The card waits: returning false keeps it playing until ResumeScene runs it again.
            if (how == Waited::Later)
                return false;
        }
        // On a resume, how is what the wait ended with; Gone marks the game over, and over once
        // set stays set.
        s.over = s.over || how == Waited::Gone;
        return true;
    }

private:
    int part_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<Playing> CardOfChapter(int part) { return std::make_unique<Card>(part); }

void OpenGame(Session& s, std::function<void()> opened)
{
    GameState& g = s.state;
    g.ContinueFlag = 1;
    //: Pelwin, the narrator, as the game opens: its full title.
    NarratorLine(s.stage, QCoreApplication::translate("TalkWelcome", "Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."));
    g.SelectedItem = -1;
    BuildWorld(g, s.random);
    PlayThen(
        s,
        [&s] {
            // Until the needle is found the game has not really begun.
            if (s.state[Item::Needle] != kCarried)
                Play(s, CardOfChapter(kPartOne));
        },
        [&s, opened = std::move(opened)] {
            // A game ended during the card draws no room and does not call opened.
            if (s.over)
                return;
            LoadRoom(s, s.state.CurrentRoom);
            if (opened)
                opened();
        });
}

}  // namespace bramble
