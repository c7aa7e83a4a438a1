#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/game_state.h"
#include "world/room_view.h"

namespace bramble {

class Stage;
class Random;
enum class Waited;
struct Session;
class Clock;
struct PropAnswers;

// A scene under way, as the story plays it. It runs until it ends or stops
// at a wait the stage answers Later; the session keeps it then, and runs
// it on from there once the stage says the wait is over.
class Playing {
public:
    virtual ~Playing() = default;
    // Plays on, the last wait having ended `how` (Over the first time);
    // true once the scene has ended, false when it stopped at a wait.
    virtual bool run(Session& s, Waited how) = 0;
};

// One game being played: the state, the screen it plays on, the shared
// clock and random generator, and what the screen shows right now. Clicks
// name a floor half or a prop image; the session knows what they showed, so
// the window and the play tool dispatch the same way.
struct Session {
    Session(GameState& state, Stage& stage, Random& random, Clock& clock, const PropAnswers& answers)
        : state(state), stage(stage), random(random), clock(clock), answers(answers)
    {
    }

    GameState& state;
    Stage& stage;
    Random& random;
    Clock& clock;
    const PropAnswers& answers;  // the story's, for the clicks on props

    RoomView shown;      // the room as the last LoadRoom painted it
    RoomLook shownLook;  // and what decided its look
    int itemScroll = 0;  // the inventory scroll bar, 0..100
    // The music playing, by its name in the table of sounds. Never saved:
    // a game opened, new or loaded, starts its room's music.
    QString music;

    // The story as it stood when the scene now playing began. A scene
    // changes its flags a few at a time between its waits, and a save taken
    // halfway could never be finished; a save keeps this instead, and the
    // player plays the scene again after loading.
    std::optional<StoryState> sceneStart;

    // A wait found the game gone, or the story ended: nothing more is shown.
    bool over = false;

    // The scene stopped at a wait, and what follows its end.
    std::unique_ptr<Playing> playing;
    std::function<void()> afterScene;
};

// The story a save made now must keep.
inline const StoryState& StoryToSave(const Session& s) { return s.sceneStart ? *s.sceneStart : s.state; }

// Rebuilds the world from the story state and shows the room on the stage;
// the room the player is in brings its music, where another plays.
void LoadRoom(Session& s, int room);

// After a click's scene: draws the room again when the scene changed what
// it looks like and left it as it was (a beanstalk that grew, say), so that
// the screen never shows a story the game has moved past.
void ShowRoomChanges(Session& s);

// Runs `start`, which may set a scene going (Play), and `after` once no
// scene plays any more: at once, or when the scene kept has ended.
void PlayThen(Session& s, const std::function<void()>& start, std::function<void()> after);
// Plays a scene from its start; one that stops at a wait is kept by the
// session until the stage says the wait is over.
void Play(Session& s, std::unique_ptr<Playing> scene);
// The stage's wait is over (Over), or the window is going (Gone): the
// scene kept plays on.
void ResumeScene(Session& s, Waited how);
// A scene waits to go on: the floor, the props and the exits take no
// clicks meanwhile.
inline bool ScenePlaying(const Session& s) { return s.playing != nullptr; }

// A click's answer, from the story's state before it to its end: saves made
// meanwhile keep the state from before it, and the room shown catches up
// with the story at its end.
void PlayAnswer(Session& s, const std::function<void()>& answer);

// The main window's start, for a new or a loaded game: the greeting, no
// current object, the world, the Part I card while the needle is not yet
// found, the room; then `opened`, unless the game went away during the card.
void OpenGame(Session& s, std::function<void()> opened = {});

// Starts a chapter: records it and plays its card with its sting, as a
// wait of the stage's.
Waited StartChapter(Session& s, int part);
// The same as a scene of its own, for a wait outside the scripts.
std::unique_ptr<Playing> CardOfChapter(int part);

}  // namespace bramble
