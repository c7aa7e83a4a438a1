/*
 * Lays out four room-exit arrows, each an ArrowButton stacked on a PictureButton of its blocked
 * picture in the same 480-twip square of a black box 1275 twips wide. An ArrowButton keeps the
 * last pointer position in twips and, when a left press and release both land on it, emits its
 * index with that position, which ArrowBox hands on as arrowClicked. Hiding an arrow leaves the
 * blocked picture beneath it showing.
 */
#include "window/arrow_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "window/fonts.h"
#include "window/picture_store.h"
#include "window/picture_button.h"
#include "world/floor.h"

namespace bramble {

namespace {
// Top-left corners, in twips, of the four squares, by arrow index.
constexpr int kPlaces[4][2] = {{120, 120}, {120, 600}, {600, 120}, {600, 600}};
}

ArrowButton::ArrowButton(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setMouseTracking(true);
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), PictureStore::instance().arrow(index_, devicePixelRatioF()));
    if (!highlighted_)
        return;
    // The arrow's own triangle, traced in the reveal's yellow.
    const QPointF corner[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // index_ & 3 picks the right-angle corner: index 2 gives c = (1,0), so the tip is top right
    // and the other two points are top left and bottom right. The 0.75 inset is half the 1.5 pen,
    // which keeps the stroke inside the widget.
    const QPointF c = corner[index_ & 3];
    const double w = width() - 1.5, h = height() - 1.5;
    const QPointF tip(0.75 + c.x() * w, 0.75 + c.y() * h);
    QPolygonF triangle{tip, QPointF(0.75 + (1 - c.x()) * w, tip.y()), QPointF(tip.x(), 0.75 + (1 - c.y()) * h)};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 220, 64), 1.5));
    p.drawPolygon(triangle);
}

void ArrowButton::setHighlighted(bool on)
{
    if (highlighted_ == on)
        return;
    highlighted_ = on;
    update();
}

void ArrowButton::track(QPointF pos)
{
    // Kept in twips, the unit the clicked signal carries; y is rounded to a whole twip.
    x_ = pos.x() * kTwipsPerPixel;
    y_ = static_cast<int>(std::lround(pos.y() * kTwipsPerPixel));
}

void ArrowButton::mouseMoveEvent(QMouseEvent* event) { track(event->position()); }

void ArrowButton::mousePressEvent(QMouseEvent* event)
{
    track(event->position());
    pressed_ = event->button() == Qt::LeftButton;
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left press that began on this arrow and a left release still inside it make a click,
    // so dragging off before letting go cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(index_, x_, y_);
}

void ArrowButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click has already moved: the arrow of the next room may
    // stand under the pointer, and the second press must not take it.
    track(event->position());
    pressed_ = false;
}

ArrowBox::ArrowBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    resize(ToPixels(1275), ToPixels(1275));
    for (int i = 0; i < 4; ++i) {
        const QRect place = TwipsRect(kPlaces[i][0], kPlaces[i][1], 480, 480);
        auto* blocked = new PictureButton([i](qreal dpr) { return PictureStore::instance().blocked(i, dpr); }, this);
        blocked->setGeometry(place);
        blocked_[i] = blocked;
        auto* arrow = new ArrowButton(i, this);
        arrow->setGeometry(place);
        arrows_[i] = arrow;
        connect(arrow, &ArrowButton::clicked, this, &ArrowBox::arrowClicked);
    }
}

void ArrowBox::setHighlighted(bool on)
{
    for (ArrowButton* arrow : arrows_)
        arrow->setHighlighted(on);
}

void ArrowBox::setVisibleArrows(const std::array<bool, 4>& visible)
{
    for (int i = 0; i < 4; ++i) {
        arrows_[i]->setVisible(visible[i]);
        // Keeps each arrow above the blocked picture that shares its square.
        arrows_[i]->raise();
    }
}

}  // namespace bramble
