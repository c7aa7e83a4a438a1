#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

#include "core/game_state.h"
#include "drawing/picture_button.h"
#include "drawing/scale.h"

namespace bramble {

// The two talk lines at the bottom of the main window: each a speaker's name
// in its colour, then what is said, wrapped and cut to the line's height.
// With the text made larger the lines grow to hold what they say, and the
// box with them; with high contrast each colour is shown readable.
// `text` as a talk line `width` pixels wide shows it in `font`: a line with
// the game's title in it (`title`, the full title with its subtitle) that
// wraps has its subtitle on a row of its own, the dash between them gone
// with the break, and the title's name whole on one row where it fits.
QString BrokenAtTheTitle(const QString& text, const QString& title, const QFont& font, int width);

class TalkBox : public QWidget {
    Q_OBJECT
public:
    explicit TalkBox(QWidget* parent = nullptr);

    void say(int slot, const QString& text, const QString& name, Bgr colour);
    void setMarkerVisible(bool visible);
    // The game's scale: the lines' places and faces, and the marker's size.
    void setScale(Scale scale);
    // The box's height at its scale, text size and lines.
    int boxHeight() const { return height_; }
    // How much higher than at the made size the box stands at least, at
    // scale 1, with the text at `text` times its made size.
    static int grownBy(double text);

    QLabel* nameLabel(int slot) const { return names_[slot & 1]; }
    QLabel* speechLabel(int slot) const { return speech_[slot & 1]; }
    // A line as it was said, before a wrap broke it at the title.
    QString said(int slot) const { return said_[slot & 1]; }
    PictureButton* marker() const { return marker_; }
    Bgr colour(int slot) const { return colours_[slot & 1]; }

signals:
    void continueClicked();
    // A line was said in `slot` (also an empty one, clearing it), even the
    // same as the one before; not when the lines are only laid out again.
    void lineShown(int slot);
    // The box needs another height: the window lays it out again.
    void heightChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Both lines and the marker again, for a new width or scale.
    void relayLines();
    // A line's name and text where they go, in their speaker's colour.
    void placeLine(int slot, const QString& text, const QString& name, Bgr colour);
    // The lines one over the other, each as high as it needs, and the
    // marker beside the lower one.
    void stack();
    // A line needs more rows than the made box gives it.
    bool overflows() const;

    std::array<QLabel*, 2> names_{};
    std::array<QLabel*, 2> speech_{};
    std::array<QString, 2> said_{};  // each line as said, before it is broken
    std::array<Bgr, 2> colours_{};
    PictureButton* marker_ = nullptr;
    Scale scale_;
    int height_ = 0;
    int tallest_ = 0;
};

}  // namespace bramble
