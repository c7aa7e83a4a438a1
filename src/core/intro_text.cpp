#include "core/intro_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace bramble {

namespace {

// No new game gives a gender but 1 or 0; a save edited by hand might. The
// sentence is then told without a word for the player, as it always was,
// in English alone.
QString WordlessCaption(int step, const QString& name)
{
    switch (step) {
    case 2: return QStringLiteral("lived a  called %1.").arg(name);
    case 3: return QStringLiteral("One day  was walking around...");
    default: return QStringLiteral("and got locked in  bathroom.");
    }
}

}  // namespace

QString IntroCaption(int step, const QString& name, int gender)
{
    if (step < 0 || step >= kIntroCaptions)
        return QString();
    if (step >= 2 && gender != 0 && gender != 1)
        return WordlessCaption(step, name);
    // Each caption is one whole sentence a gender, so that a language whose
    // words agree with the player's says it its own way. The five run on
    // into one another as one story, in lower case where the English runs
    // on; each is one line at 24 points, centred on the dream's black.
    const bool male = gender == 1;
    switch (step) {
    case 0:
        //: The dream before the game: the first of five captions faded in
        //: one after the other; together they tell one story. One line.
        return QCoreApplication::translate("bramble::IntroScene", "a short while ago...");
    case 1:
        //: The dream's second caption. One line.
        return QCoreApplication::translate("bramble::IntroScene", "in Pelwin's imagination...");
    case 2:
        if (male)
            //: The dream's third caption, for a male player; %1 is the
            //: player's name as typed. One line, the name in it.
            return QCoreApplication::translate("bramble::IntroScene", "lived a dude called %1.").arg(name);
        //: The dream's third caption, for a female player; %1 is the
        //: player's name as typed. One line, the name in it.
        return QCoreApplication::translate("bramble::IntroScene", "lived a lady called %1.").arg(name);
    case 3:
        if (male)
            //: The dream's fourth caption, of a male player. One line.
            return QCoreApplication::translate("bramble::IntroScene", "One day he was walking around...");
        //: The dream's fourth caption, of a female player. One line.
        return QCoreApplication::translate("bramble::IntroScene", "One day she was walking around...");
    default:
        if (male)
            //: The dream's last caption, of a male player; the game opens
            //: in that bathroom. One line.
            return QCoreApplication::translate("bramble::IntroScene", "and got locked in his bathroom.");
        //: The dream's last caption, of a female player; the game opens in
        //: that bathroom. One line.
        return QCoreApplication::translate("bramble::IntroScene", "and got locked in her bathroom.");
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
