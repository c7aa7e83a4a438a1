#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

#include "core/game_state.h"

namespace bramble {

// A picture that reports clicks: the continue marker, the inventory's
// slots. A double-click is one click: its second press does nothing.
class ClickImage : public QWidget {
    Q_OBJECT
public:
    // The picture is asked for at the widget's own pixel ratio at every
    // paint (the store caches it), so it stays sharp on any screen.
    using Picture = std::function<QImage(qreal dpr)>;
    explicit ClickImage(Picture picture, QWidget* parent = nullptr) : QWidget(parent), picture_(std::move(picture)) {}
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

// The two talk lines at the bottom of the main window: each a speaker's name
// in its colour, then what is said, wrapped and cut to the line's height.
class TalkBox : public QWidget {
    Q_OBJECT
public:
    explicit TalkBox(QWidget* parent = nullptr);

    void say(int slot, const QString& text, const QString& name, Bgr colour);
    void setMarkerVisible(bool visible);

    QLabel* nameLabel(int slot) const { return names_[slot & 1]; }
    QLabel* speechLabel(int slot) const { return speech_[slot & 1]; }
    ClickImage* marker() const { return marker_; }
    Bgr colour(int slot) const { return colours_[slot & 1]; }

signals:
    void continueClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QLabel*, 2> names_{};
    std::array<QLabel*, 2> speech_{};
    std::array<Bgr, 2> colours_{};
    ClickImage* marker_ = nullptr;
};

}  // namespace bramble
