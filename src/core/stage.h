#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/game_state.h"
#include "core/sound_cue.h"
#include "core/speakers.h"

namespace bramble {

struct RoomView;
struct InventoryView;

// The picture of the main window's pointer.
struct Pointer {
    enum Picture {
        System,        // the window system's own arrow: nothing chosen yet
        Arrow,         // the game's blue arrow
        Eye,           // Look
        OpenHand,      // Take
        PointingHand,  // Interact
        Item,          // Use, with the current object's picture
    };
    Picture picture = System;
    int item = -1;  // for Item

    static Pointer ForItem(int index) { return {Item, index}; }
    bool operator==(const Pointer&) const = default;
};

// Whether the main window shows its own pointer picture or the plain one. A
// wait keeps this, not the picture: an action chosen during a conversation
// shows its pointer as soon as the conversation ends.
enum class PointerStyle { Plain, Custom };

enum class Buttons { Ok, YesNo };
enum class Waited { Over, Later, Gone };
enum class Answer { Ok, Yes, No };

// The one seam between the story and the screen. The main window implements
// it with real widgets; tests and the play tool implement it headless.
class Stage {
public:
    virtual ~Stage() = default;

    // Writes one line of the talk box: slot 0 upper, 1 lower. `who` says it;
    // name and colour are theirs as the box shows them (the player's name is
    // the one they typed). A cleared line has no text and no name.
    virtual void Say(int slot, const QString& text, Speaker who, const QString& name, Bgr colour) = 0;
    void ClearLine(int slot) { Say(slot, QString(), Speaker::Narrator, QString(), 0); }
    // Marks the window busy (hourglass, the "..." marker); returns the
    // pointer style to hand back to EndWait.
    virtual PointerStyle BeginWait() = 0;
    virtual void EndWait(PointerStyle saved) = 0;
    // The waits of a scene. A stage that has nothing to wait for (the play
    // tool's, a test's) answers Over and the scene goes on at once; the
    // window answers Later, the scene stops there, and the window takes it
    // up again (ResumeScene) when the player is done: no wait runs an event
    // loop of its own. Gone: the window is going, and the scene ends.
    //
    // Until the player clicks on the continue marker.
    [[nodiscard]] virtual Waited WaitForContinue() = 0;
    // Paints what is pending, then sleeps without handling input; input that
    // arrives meanwhile is handled afterwards.
    [[nodiscard]] virtual Waited Sleep(double seconds) = 0;
    // Plays the opening splash (0) or a chapter card (1..4) until the player
    // dismisses it.
    [[nodiscard]] virtual Waited PlayCard(int part) = 0;
    // Lays the floor out once per display frame at its normal origin shifted
    // by each jitter in turn (twips, horizontally), then at the normal origin.
    [[nodiscard]] virtual Waited ShakeFloor(const std::array<double, 11>& jitter) = 0;
    // A message box of the story's with an OK button, until it is put away.
    [[nodiscard]] virtual Waited Tell(const QString& text, const QString& title) = 0;
    // A modal question box, outside the story (saving, quitting); nullopt
    // when the game went away meanwhile.
    [[nodiscard]] virtual std::optional<Answer> Ask(const QString& text, const QString& title, Buttons buttons) = 0;
    // Paints a room that the logic has just worked out.
    virtual void ShowRoom(const RoomView& view) = 0;
    // Places the inventory as the logic has worked it out.
    virtual void ShowInventory(const InventoryView& view) = 0;
    // The main window's pointer picture.
    virtual void SetPointer(Pointer pointer) = 0;
    // The story is over: the main window closes without asking.
    virtual void EndGame() = 0;
    // A sound begins. Every stage hears of it, whether or not the player
    // has sound on, so the story plays the same everywhere.
    virtual void PlaySound(const SoundCue& sound) = 0;
};

// A line of the narrator alone: the upper line cleared, "Pelwin" in white below.
inline void NarratorLine(Stage& stage, const QString& text)
{
    stage.ClearLine(0);
    stage.Say(1, text, Speaker::Narrator, kNarrator, kNarratorColour);
}

}  // namespace bramble
