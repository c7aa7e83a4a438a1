#pragma once

#include <QString>

#include "core/game_state.h"
#include "world/room_view.h"

namespace bramble {

// Pointer kinds of the main window: 0..3 are the pointer pictures (arrow,
// eye, open hand, pointing hand); kPointerItem + k shows item k's picture.
enum : int { kPointerArrow = 0, kPointerEye = 1, kPointerOpenHand = 2, kPointerPointingHand = 3,
             kPointerItem = 100 };

// The one seam between the story and the screen. The main window implements
// it with real widgets; tests and the developer tools implement it headless.
class Stage {
public:
    virtual ~Stage() = default;

    // Writes one line of the talk box: slot 0 upper, 1 lower.
    virtual void Say(int slot, const QString& text, const QString& name, Bgr colour) = 0;
    // Marks the window busy; returns the pointer kind to hand back to EndWait.
    virtual int BeginWait() = 0;
    virtual void EndWait(int savedPointer) = 0;
    // Returns after the player's click on the continue marker: true. Returns
    // false when the wait was abandoned (the window is closing); the caller
    // must then stop its script at once.
    virtual bool WaitForContinue() = 0;
    // Paints a room that the logic has just worked out.
    virtual void ShowRoom(const RoomView& view) = 0;
    // The main window's pointer.
    virtual void SetPointer(int kind) = 0;
};

// A line of the narrator alone: the upper line cleared, "Pelwin" in white below.
inline void NarratorLine(Stage& stage, const QString& text)
{
    stage.Say(0, QString(), QString(), 0);
    stage.Say(1, text, kNarrator, kNarratorColour);
}

}  // namespace bramble
