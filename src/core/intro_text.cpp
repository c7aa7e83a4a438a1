#include "core/intro_text.h"

#include <algorithm>
#include <cmath>

namespace bramble {

QString PickGenderWord(int gender, int which)
{
    static const char* const words[2][3] = {
        {"she", "her", "lady"},
        {"he", "his", "dude"},
    };
    if (gender < 0 || gender > 1 || which < 0 || which > 2)
        return QString();
    return QString::fromLatin1(words[gender][which]);
}

QString IntroCaption(int step, const QString& name, int gender)
{
    switch (step) {
    case 0: return QStringLiteral("a short while ago...");
    case 1: return QStringLiteral("in Pelwin's imagination...");
    case 2: return QStringLiteral("lived a ") + PickGenderWord(gender, 2) + QStringLiteral(" called ") + name + QLatin1Char('.');
    case 3: return QStringLiteral("One day ") + PickGenderWord(gender, 0) + QStringLiteral(" was walking around...");
    case 4: return QStringLiteral("and got locked in ") + PickGenderWord(gender, 1) + QStringLiteral(" bathroom.");
    default: return QString();
    }
}

IntroFrame IntroTick(IntroState& state)
{
    state.c += state.cgo * 8;
    if (state.c >= 256)
        state.cgo = -1;
    if (state.c <= -1) {
        state.action += 1;
        state.c = 0;
        state.cgo = 1;
        // Past the captions the fade is spent: every tick is a step of its own.
        if (state.action > kIntroCaptions - 1) {
            state.c = -2;
            state.cgo = -1;
        }
    }

    IntroFrame frame;
    frame.step = state.action;
    frame.level = static_cast<int>(std::min(255.0, std::abs(state.c)));
    const int a = state.action;
    if (a >= 0 && a < kIntroCaptions) {
        frame.show = IntroFrame::Show::Caption;
    } else if (a >= 5 && a <= 15) {
        frame.show = IntroFrame::Show::Grey;
        frame.grey = (a - 5) * 25;
    } else if (a >= 16 && a <= 26) {
        frame.show = IntroFrame::Show::Grey;
        frame.grey = (26 - a) * 25;
    } else if (a == kIntroEndStep) {
        frame.show = IntroFrame::Show::End;
    }
    return frame;
}

void IntroPress(IntroState& state) { state.c += state.cgo * 64; }

}  // namespace bramble
