#pragma once

#include <optional>

#include "core/game_state.h"
#include "world/room_view.h"

namespace bramble {

class Stage;
class Random;
class Clock;
struct PropAnswers;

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

    // The story as it stood when the scene now playing began. A scene
    // changes its flags a few at a time between its waits, and a save taken
    // halfway could never be finished; a save keeps this instead, and the
    // player plays the scene again after loading.
    std::optional<StoryState> sceneStart;

    // A wait found the game gone, or the story ended: nothing more is shown.
    bool over = false;
};

// The story a save made now must keep.
inline const StoryState& StoryToSave(const Session& s) { return s.sceneStart ? *s.sceneStart : s.state; }

// Marks a scene from its start to its end (by scope), so that saves made
// while it runs keep the story from before it.
class SceneScope {
public:
    explicit SceneScope(Session& s) : s_(s), outer_(!s.sceneStart)
    {
        if (outer_)
            s_.sceneStart = static_cast<const StoryState&>(s_.state);
    }
    ~SceneScope()
    {
        if (outer_)
            s_.sceneStart.reset();
    }
    SceneScope(const SceneScope&) = delete;
    SceneScope& operator=(const SceneScope&) = delete;

private:
    Session& s_;
    bool outer_;
};

// Rebuilds the world from the story state and shows the room on the stage.
void LoadRoom(Session& s, int room);

// After a click's scene: draws the room again when the scene changed what
// it looks like and left it as it was (a beanstalk that grew, say), so that
// the screen never shows a story the game has moved past.
void ShowRoomChanges(Session& s);

// The main window's start, for a new or a loaded game: the greeting, no
// current object, the world, the Part I card while the needle is not yet
// found, the room. Returns false when the game went away during the card.
bool OpenGame(Session& s);

// Waits for the player's click on the continue marker. Meanwhile the floor,
// the props and the arrows ignore clicks. Returns false when the game went
// away instead; the script must then stop at once.
bool WaitForContinue(Session& s);

// Starts a chapter: records it and plays its card. Returns whether the game
// is still there.
bool ShowChapter(Session& s, int part);

}  // namespace bramble
