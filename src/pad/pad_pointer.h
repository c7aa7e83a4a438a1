#pragma once

#include <QCursor>
#include <QWidget>

namespace bramble {

// Whether a program may put the system's pointer where it likes on this
// platform (Qt's name for it). Under Wayland it may not: the compositor
// alone moves the pointer, and Qt says so in a warning at every try.
bool SystemPointerMoves(const QString& platform);

// The pad's pointer drawn by the game itself, where the system's cannot be
// moved: a picture inside the window it points into, clicks passing through
// it, in the picture the game gives the pointer at that spot.
class PadPointer : public QWidget {
public:
    PadPointer();

    // At `global` in `window`, with the picture of what lies under it.
    void showAt(QWidget* window, QPoint global);
    const QCursor& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCursor picture_;
};

}  // namespace bramble
