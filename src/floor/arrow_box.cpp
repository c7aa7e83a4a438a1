/*
 * Draws the box of four exit arrows, each over its blocked-way picture at the same place, and
 * turns mouse use on an arrow into one click report. An ArrowButton tracks the pointer in twips
 * through its Scale as the mouse moves or presses. It emits clicked with that last place when a
 * left press is released inside it, and ArrowBox forwards every arrow's clicked as arrowClicked.
 * setScale sizes the box and places both layers from the twip tables below.
 */
#include "floor/arrow_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "drawing/fonts.h"
#include "drawing/picture_button.h"
#include "drawing/picture_store.h"
#include "world/floor.h"

namespace bramble {

namespace {
// Top-left corner of each arrow in the box, in twips, by arrow index: 0 and 2 on the top row, 1
// and 3 below them.
constexpr int kPlaces[4][2] = {{120, 120}, {120, 600}, {600, 120}, {600, 600}};
constexpr int kArrowTwips = 480;
constexpr int kBoxTwips = 1275;
}

ArrowButton::ArrowButton(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setMouseTracking(true);
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QImage arrow = PictureStore::instance().arrow(index_, devicePixelRatioF(), size());
    p.drawImage(QPoint(0, 0), arrow);
    if (!highlighted_)
        return;
    // The arrow's own triangle, traced in the reveal's yellow.
    const QPointF corner[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    const QPointF c = corner[index_ & 3];
    // The stroke is inset by half its width so it stays inside the widget: at factor 2 a 48-pixel
    // arrow gets a 3-pixel pen, and index 0 traces (1.5,1.5), (46.5,1.5), (1.5,46.5).
    const double pen = 1.5 * scale_.factor(), in = pen / 2;
    const double w = width() - pen, h = height() - pen;
    const QPointF tip(in + c.x() * w, in + c.y() * h);
    QPolygonF triangle{tip, QPointF(in + (1 - c.x()) * w, tip.y()), QPointF(tip.x(), in + (1 - c.y()) * h)};
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 220, 64), pen));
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
    x_ = scale_.exactTwips(pos.x());
    // Only y is rounded to whole twips; x keeps its fraction.
    y_ = static_cast<int>(std::lround(scale_.exactTwips(pos.y())));
}

void ArrowButton::mouseMoveEvent(QMouseEvent* event) { track(event->position()); }

void ArrowButton::mousePressEvent(QMouseEvent* event)
{
    track(event->position());
    pressed_ = event->button() == Qt::LeftButton;
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press that started on this arrow, so a press made elsewhere and dragged
    // onto it does nothing.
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
    for (int i = 0; i < 4; ++i) {
        auto* blocked =
            new PictureButton([i](QSize box, qreal dpr) { return PictureStore::instance().blocked(i, dpr, box); }, this);
        blocked_[i] = blocked;
        // Each arrow is created after its blocked picture, so as the later sibling it is drawn
        // over it.
        auto* arrow = new ArrowButton(i, this);
        arrows_[i] = arrow;
        connect(arrow, &ArrowButton::clicked, this, &ArrowBox::arrowClicked);
    }
    setScale(Scale());
}

void ArrowBox::setScale(Scale scale)
{
    resize(scale.px(kBoxTwips), scale.px(kBoxTwips));
    for (int i = 0; i < 4; ++i) {
        const QRect place = scale.rect(kPlaces[i][0], kPlaces[i][1], kArrowTwips, kArrowTwips);
        blocked_[i]->setGeometry(place);
        arrows_[i]->setGeometry(place);
        arrows_[i]->setScale(scale);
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
        // Raising keeps every arrow that is shown again above its blocked picture.
        arrows_[i]->raise();
    }
}

}  // namespace bramble
