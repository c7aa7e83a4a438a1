#pragma once

#include <QtGlobal>
#include <SDL.h>

#include "pad/gamepad.h"

namespace bramble {

// A pad plugged in through SDL's virtual joystick, in the standard layout,
// that SDL's game controller support opens like any other. Buttons and
// axes change as on a real pad, each change queued as SDL's event at once.
// For the tests, and for the benchmark of a game with a pad connected.
//
// SDL's virtual joystick keeps only where its buttons and axes stand, and
// tells of a change at its next update: a press and its letting go between
// two updates would never be told. A real pad's kernel queues each change
// as it happens, and SDL reads that queue in order; so each change here is
// told at once, as that queue would have it.
class VirtualPad {
public:
    VirtualPad()
    {
        // As the game asks of SDL before it starts it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        plug();
    }
    ~VirtualPad()
    {
        unplug();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }

    void plug()
    {
        if (joystick_)
            return;
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Virtual pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (!joystick_)
            qFatal("No virtual pad: %s", SDL_GetError());
        // A trigger at rest lies at the bottom of its range.
        axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }

    // Pulled out, as a player would: whatever is held stays held to the end.
    void unplug()
    {
        if (!joystick_)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }

    void button(SDL_GameControllerButton b, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED);
        SDL_JoystickUpdate();
    }
    void axis(SDL_GameControllerAxis a, int value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value));
        SDL_JoystickUpdate();
    }
    // The trigger pulled all the way, or let go.
    void trigger(SDL_GameControllerAxis a, bool pulled)
    {
        axis(a, pulled ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

// The SDL button or axis behind each of the game's pad buttons.
inline void setPadButton(VirtualPad& pad, PadButton b, bool down)
{
    switch (b) {
    case PadButton::LeftTrigger: pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, down); return;
    case PadButton::RightTrigger: pad.trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, down); return;
    case PadButton::TiltUp: pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, down ? SDL_JOYSTICK_AXIS_MIN : 0); return;
    case PadButton::TiltDown: pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, down ? SDL_JOYSTICK_AXIS_MAX : 0); return;
    case PadButton::TiltLeft: pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, down ? SDL_JOYSTICK_AXIS_MIN : 0); return;
    case PadButton::TiltRight: pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, down ? SDL_JOYSTICK_AXIS_MAX : 0); return;
    default: break;
    }
    static const SDL_GameControllerButton sdl[] = {
        SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
        SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START,
        SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        SDL_CONTROLLER_BUTTON_INVALID, SDL_CONTROLLER_BUTTON_INVALID,
        SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
        SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    };
    pad.button(sdl[static_cast<int>(b)], down);
}

}  // namespace bramble
