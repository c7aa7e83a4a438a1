#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <optional>

#include "drawing/scale.h"
#include "world/floor.h"
#include "world/room_view.h"

namespace bramble {

// The floor of the current room and its standing props, painted as one
// picture under the side bar, the arrow box and the talk box. Clicks reach a
// floor half inside its own triangle and a prop on its drawn pixels only;
// a click on a prop's transparent surroundings goes to what lies beneath.
// A double-click is one click.
class FloorView : public QWidget {
    Q_OBJECT
public:
    explicit FloorView(QWidget* parent = nullptr);

    // Shows a room worked out by the logic.
    void showRoom(const RoomView& view);
    // While on, every prop is outlined with its name under it, drawn over
    // the room's picture, which stays as it is.
    void setReveal(bool on);
    bool revealing() const { return reveal_; }

    // Moves the floor so that cell 0's left half has its top-left at (x, y)
    // twips; the props move with it.
    void positionFloorTiles(int x, int y);
    // The game's scale: the origin's twips are placed at it, and the floor
    // is drawn at it to a whole device pixel of a half-cell below it, so
    // that its pictures still meet without a seam.
    void setScale(Scale scale);
    Scale scale() const { return scale_; }
    // A room painted as this view paints it (floor and props on black, from a
    // prop's height above the floor to below its bottom corner), scaled to
    // fit `size` and centred in it; an image of `size` at the ratio `dpr`.
    static QImage renderRoom(const RoomView& view, QSize size, qreal dpr);

    Point origin() const { return origin_; }
    const RoomView& room() const { return room_; }

    // Where things are, in this widget's pixels (for the window and tests),
    // to the nearest pixel.
    QRect leftTileRect(int cell) const;
    QRect rightTileRect(int cell) const;
    QRect propRect(int image) const;

    // What a click at this pixel reaches: a prop image (front first) or else
    // a floor half.
    struct Target {
        int prop = -1;  // prop image index, or -1
        std::optional<HalfHit> half;
    };
    Target targetAt(QPointF pixel) const;

signals:
    void tileClicked(int cell, int half, int shownCode);
    void propClicked(int image, int kind);
    // A room (another, or the same anew) is shown.
    void roomShown();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPoint originPixels() const;
    // Device pixels per pixel of the layout inside the floor: the scale
    // times the screen's ratio, rounded down to a whole number of device
    // pixels per half-cell.
    qreal pictureRatio() const;
    // A place given in pixels of the layout from the origin, in this
    // widget's pixels.
    QPointF place(double x, double y) const;

    RoomView room_;
    Point origin_;
    Scale scale_;
    void paintReveal(QPainter& p);

    bool reveal_ = false;
    Target pressed_;
};

}  // namespace bramble
