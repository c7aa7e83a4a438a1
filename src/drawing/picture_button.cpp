#include "drawing/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace bramble {

void PictureButton::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    QImage image = picture_ ? picture_(size(), dpr) : QImage();
    if (image.isNull())
        return;
    // One device pixel for one, whatever ratio the picture was drawn at.
    image.setDevicePixelRatio(dpr);
    QPainter p(this);
    const QSizeF size = image.deviceIndependentSize();
    p.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), image);
}

void PictureButton::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

// Left to Qt, the second press of a double-click comes in as one more press
// and makes one more click: a double-click on "..." would skip a line.
void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    event->accept();
}

}  // namespace bramble
