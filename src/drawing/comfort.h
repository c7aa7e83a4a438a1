#pragma once

#include <QColor>
#include <QObject>
#include <QSize>

#include "core/contrast.h"
#include "core/game_state.h"
#include "drawing/scale.h"

class QWidget;

namespace bramble {

// How the player asked the game to be shown, for every window of the run
// as scale to fit is: the text's size in the talk box, the log, the hint
// book, the dialogs, the side bar, the focus's name and the keys on the
// screen; calm screens (nothing flickers, trembles or scrolls by itself);
// high contrast (every text at 7:1 or better on what is behind it, as
// drawn). The settings keep them; with each at its default the game looks
// as it was made.
struct Comfort {
    double textScale = 1;  // 1 to 2
    bool calm = false;
    bool highContrast = false;
    bool operator==(const Comfort&) const = default;
};

const Comfort& Comforts();
// Takes the new choices and tells the open windows, which follow at once.
void SetComforts(const Comfort& comfort);

// Where the open windows hear of a change.
class ComfortNotice : public QObject {
    Q_OBJECT
public:
    static ComfortNotice* instance();
signals:
    void changed();
};

// The colour a speaker's line is shown in on the talk box's black: their
// own, or with high contrast on, lifted until it reads.
QColor SpokenColour(Bgr colour);

// What a colour is moved to, as named, for its text to read at 7:1 as
// drawn: the smoothed edges of a thin stroke leave its core short of the
// colour asked for, the more so the smaller the text (the credits' 8 points
// on an 800 x 600 screen drew 6.3:1 for 7.7 asked).
constexpr double kLegibleAim = kHighContrastRatio * 1.3;

// The colour a text in `colour` is drawn in on `ground`: its own, or with
// high contrast on, moved (the same hue) until its glyphs, as they are drawn
// with their smoothed edges, read at 7:1 on it.
QColor Legible(QColor colour, QColor ground = Qt::black);

// A text of `points` at the game's `scale` and the player's text size.
QFont TextFont(Scale scale, double points, bool bold = false, bool italic = false);

// The scale a dialog or box opened over `parent` is laid out at: the
// window's own, grown by the text size, as far as a body of `body` twips
// (none: any) still lies whole on the screen.
Scale DialogScale(const QWidget* parent, QSize body = QSize());

// Gives `box` (a tick box or a round button) a square or round that grows
// with its text: the style's own, drawn as high as its letters where they
// are larger than it was made for, so a larger text size makes it easier
// to see and to hit too. At the made sizes it is the style's as ever.
void GrowWithText(QWidget* box);

}  // namespace bramble
