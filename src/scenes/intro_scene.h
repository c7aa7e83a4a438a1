#pragma once

#include <QColor>
#include <QImage>
#include <QStaticText>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "core/intro_text.h"
#include "drawing/scale.h"
#include "speech/announcements.h"

namespace bramble {

// The dream before the game: five captions fade in and out on black, then the
// screen turns grey and back, and in the light the creature's silhouette
// shows. A borderless window over a 4:3 area at the left of the screen; the
// pointer is hidden over it and a press hurries the current fade. The window
// paints the caption and the silhouette itself, and a tick paints only what
// it changed.
//
// With calm screens nothing fades: each caption stands in full yellow until
// the player presses a key or the mouse, then the silhouette stands in the
// light until the next, and the dream is over.
//
// A screen reader finds the caption shown as the window's text, told as it
// comes; the window's press does what Esc does.
class IntroScene : public QWidget, public ToldScene {
    Q_OBJECT
public:
    IntroScene(const QString& name, int gender, QWidget* parent = nullptr);

    // Shows the window from the first caption on and starts ticking.
    void start();
    // Stops at once, hidden, without finished(); safe at any time.
    void abandon();
    // One step of the fade; the timer runs kTicksPerPaint of them every
    // kPaintMs, so the fade keeps a tick's pace.
    void tick();

    bool running() const { return running_; }

    QStringList toldLines() const override;
    void goOn() override;
    // Played calm: a still picture a step, each held until the player's word.
    bool calm() const { return calm_; }
    const IntroState& state() const { return state_; }
    QTimer* timer() { return &timer_; }

    // What the window shows: the caption (its text, shown as typed, where it
    // stands, its face and colour) or else the silhouette, on its
    // background.
    bool captionShown() const { return captionShown_; }
    const QStaticText& caption() const { return caption_; }
    QRect captionRect() const { return centred(caption_.size().toSize()); }
    const QFont& captionFont() const { return captionFont_; }
    QColor captionColour() const { return captionColour_; }
    bool pictureShown() const { return pictureShown_; }
    QRect pictureRect() const { return centred(picture_.deviceIndependentSize().toSize()); }
    QColor background() const { return QColor(grey_, grey_, grey_); }
    Scale scale() const { return scale_; }

signals:
    // The dream is over and the window hidden: the game may open.
    void finished();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void retranslate();
    void showCaption(const QString& text, QColor colour);
    void showPicture(int grey);
    // Calm: the next still picture, or the end.
    void calmStep();
    void setBackground(int grey);
    // Centred in the window.
    QRect centred(QSize size) const;
    // Where the caption's glyphs reach as drawn, their smoothed edges and
    // slant included.
    QRect inkOfCaption() const;
    void finish();

    QString name_;
    int gender_;
    IntroState state_;
    Scale scale_;
    QStaticText caption_;
    QRect captionInk_;  // where the caption's glyphs reach, in the window
    QFont captionFont_;
    QColor captionColour_;
    bool captionShown_ = false;
    QImage picture_;
    bool pictureShown_ = false;
    QTimer timer_;
    int grey_ = 0;
    bool running_ = false;
    bool calm_ = false;
};

}  // namespace bramble
