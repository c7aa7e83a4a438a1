#pragma once

#include <QImage>
#include <QMetaMethod>
#include <QWidget>
#include <functional>

namespace bramble {

// A picture that reports clicks: the continue marker, the inventory's
// slots. A double-click is one click: its second press does nothing.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    // The picture is asked for at the widget's own size and pixel ratio at
    // every paint (the store caches it), so it stays sharp on any screen and
    // at any scale.
    using Picture = std::function<QImage(QSize box, qreal dpr)>;
    explicit PictureButton(Picture picture, QWidget* parent = nullptr) : QWidget(parent), picture_(std::move(picture)) {}
    // A picture whose clicks nobody hears (the current object, a blocked
    // way) is nothing to click for a pad's pointer.
    bool clickable() const { return isSignalConnected(QMetaMethod::fromSignal(&PictureButton::clicked)); }
signals:
    void clicked();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
private:
    Picture picture_;
    bool pressed_ = false;
};

}  // namespace bramble
