#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace bramble {

// How large the game is drawn: a factor on the layout's own one pixel in 15
// twips. Places and sizes go through it, text is set at its point size times
// the factor and pictures are rendered from their drawings at the scaled
// size, so nothing on the screen is ever a small picture blown up.
class Scale {
public:
    constexpr Scale() = default;
    constexpr explicit Scale(double factor) : factor_(factor) {}

    double factor() const { return factor_; }
    // Twips to whole pixels, rounded as ToPixels rounds.
    int px(double twips) const;
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;
    // Pixels back to twips: rounded to whole twips, and exact.
    int twips(double pixels) const;
    double exactTwips(double pixels) const;
    // The game's face at `points` times the factor.
    QFont font(double points, bool bold = false, bool italic = false) const;

    bool operator==(const Scale&) const = default;

private:
    double factor_ = 1;
};

// Scale to fit (F10): one choice for every window of the run. Off, every
// window keeps the layout's own size.
bool ScalingToFit();
void SetScalingToFit(bool on);

// The room the main window's layout needs to show the whole floor of every
// room beside the side bar and above the talk box, in pixels at scale 1.
inline constexpr QSize kGameArea(1116, 600);
// The area the opening splash, the chapter cards and the dream are laid out
// in, in pixels at scale 1.
inline constexpr QSize kSceneArea(640, 480);

// The largest scale at which `area` fits in `room` whole, keeping its
// proportions; 1 while the game is not scaled to fit.
Scale FitScale(QSize area, QSizeF room);

// The scale of the game on the screen `widget` is on (or the primary
// screen): what the main window has once it fills that screen. Dialogs and
// menus are drawn at it.
Scale ScreenScale(const QWidget* widget);

// A window's own scale, kept on the window so that boxes opened over it are
// drawn at the same size; a window that set none is at ScreenScale.
void SetWindowScale(QWidget* window, Scale scale);
Scale WindowScale(const QWidget* widget);

}  // namespace bramble
