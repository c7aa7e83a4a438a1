#pragma once

namespace bramble {

// A pad's buttons in the standard layout, named by where they sit, so the
// button that clicks is the lowest one whatever its label says. They live
// beside the keys, in their folder, because the table of the
// player's actions binds both and the help names both.
enum class PadButton {
    South, East, West, North,
    Back, Start,
    LeftShoulder, RightShoulder,
    LeftTrigger, RightTrigger,
    LeftStick, RightStick,  // the sticks pressed in
    Up, Down, Left, Right,
    // The right stick pushed that way, as far as a trigger is pulled: four
    // buttons more.
    TiltUp, TiltDown, TiltLeft, TiltRight,
    // The left stick leaning, which glides the pointer. No pad presses it;
    // it is here so that the table and the help name it with the rest.
    LeftStickLean,
};
// The ones a pad presses and lets go of.
constexpr int kPadButtons = static_cast<int>(PadButton::TiltRight) + 1;

}  // namespace bramble
