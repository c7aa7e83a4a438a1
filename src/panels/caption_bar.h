#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

#include "drawing/scale.h"

namespace bramble {

// A window's caption drawn by the game itself: its icon and title on a
// strip across the top, and a close control only where the window wants
// one. For the dialogs whose frame must leave out controls that window
// managers add on their own (a minimise control, or any control at all):
// such a dialog goes without their frame and draws its own. Dragging the
// strip moves the window, through the window system where it can (a
// window manager, a Wayland compositor) and by itself where nothing can.
class CaptionBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 20;  // pixels at scale 1, about a window manager's own

    CaptionBar(QWidget* window, bool closable, Scale scale = Scale());

    // The strip's height at a scale.
    static int heightAt(Scale scale) { return scale.px(kHeight * 15); }

    // The close control's place, empty when there is none.
    QRect closeRect() const;
    // The strip and the window's frame at another scale.
    void setScale(Scale scale);

signals:
    // The player has taken the strip to move the window.
    void grabbed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint grab_;  // where the strip was taken, inside the window
    bool dragging_ = false;
    bool closable_;
    Scale scale_;
    bool pressedClose_ = false;
};

// Gives `window` the frame the game draws itself: a one-pixel border, the
// caption strip (with a close control where `closable`) at the window's
// scale, and beneath it a body of `inside` pixels for the window's own
// controls, which it returns. The window becomes frameless and fixed in
// size.
QWidget* DrawnFrame(QWidget* window, QSize inside, bool closable, Scale scale = Scale());

// The same border and caption for a window its own layout sizes (a message
// box): they follow the window's size, and its contents margins keep the
// layout clear of them. With no window manager at all, such a window still
// shows its title and can be moved and closed.
CaptionBar* DrawnCaption(QWidget* window, bool closable, Scale scale = Scale());

// Ctrl+Q does what the window's close control does, asking whatever that
// asks: with no window manager, the key is the only close control there is.
void QuitKeyCloses(QWidget* window);

// The colour of that frame.
inline const QColor kFrameColour(16, 132, 208);

}  // namespace bramble
