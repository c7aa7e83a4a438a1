#pragma once

#include <QWidget>
#include <array>

#include "drawing/scale.h"

namespace bramble {

class PictureButton;

// One exit arrow: it remembers where the mouse last moved over it (in twips,
// MButtonX and MButtonY) and reports clicks with that place. A double-click
// is one click, so it never walks two rooms.
class ArrowButton : public QWidget {
    Q_OBJECT
public:
    ArrowButton(int index, QWidget* parent);
    int index() const { return index_; }
    // Lit up while the player asks to see where they can go.
    void setHighlighted(bool on);
    bool highlighted() const { return highlighted_; }
    // The game's scale, undone on the places it reports.
    void setScale(Scale scale) { scale_ = scale; }
signals:
    void clicked(int index, double x, double y);
protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
private:
    void track(QPointF pos);
    int index_;
    Scale scale_;
    bool pressed_ = false;
    bool highlighted_ = false;
    double x_ = 0;  // MButtonX
    int y_ = 0;     // MButtonY, rounded
};

// The box of four exit arrows above the talk box; under each arrow lies its
// blocked-way picture, uncovered when the arrow is hidden.
class ArrowBox : public QWidget {
    Q_OBJECT
public:
    explicit ArrowBox(QWidget* parent = nullptr);
    void setVisibleArrows(const std::array<bool, 4>& visible);
    // Lights up the arrows that can be taken (the visible ones).
    void setHighlighted(bool on);
    // Sizes and places the box and its arrows at the game's scale.
    void setScale(Scale scale);
    ArrowButton* arrow(int index) const { return arrows_[index & 3]; }
    QWidget* blocked(int index) const { return blocked_[index & 3]; }
signals:
    void arrowClicked(int index, double x, double y);
private:
    std::array<ArrowButton*, 4> arrows_{};
    std::array<QWidget*, 4> blocked_{};
};

}  // namespace bramble
