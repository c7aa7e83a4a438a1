#pragma once

#include <QString>

namespace bramble {

// The intro's five captions (steps 0 to 4), in the language chosen now;
// other steps have none. Gender 1 is male, 0 female; any other leaves the
// player's word out ("lived a  called Wren.").
QString IntroCaption(int step, const QString& name, int gender);

// The intro as its timer runs it: a caption fades in and out for each of
// steps 0 to 4, then the background turns grey and back (steps 5 to 26),
// and step 27 ends it. c is the fade's brightness, cgo its direction.
struct IntroState {
    int action = -1;
    double c = -400;
    int cgo = 1;
};

// What one tick asks the window to show.
struct IntroFrame {
    enum class Show {
        Caption,  // caption `step`, in `level`
        Grey,     // no caption; the picture on a `grey` background
        End,      // the dream is over
        Nothing,  // past the end
    };
    Show show = Show::Nothing;
    int step = -1;   // the action after the tick
    int level = 0;   // the caption's red and green: |c|, at most 255
    int grey = 0;    // the background's red, green and blue
};

IntroFrame IntroTick(IntroState& state);
// A mouse press hurries the current fade along by eight ticks.
void IntroPress(IntroState& state);

constexpr int kIntroCaptions = 5;
constexpr int kIntroEndStep = 27;

}  // namespace bramble
