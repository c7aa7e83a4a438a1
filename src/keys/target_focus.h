#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "keys/click_targets.h"

namespace bramble {

// The ring the focus is drawn as, with the focused thing's name beside it.
// It floats over the window's parts and lets every click through.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);
    // Rings `area` (in the window's pixels) and writes `name` beside it,
    // within `room` (none: the window): under it, else over it, right or
    // left of it, the first place that covers none of `others` (the other
    // things to click), else the one that covers least of them.
    void ring(QRect area, const QString& name, QRect room = QRect(), const QList<QRect>& others = {});
    QRect ringed() const { return area_; }
    // Where the name stands, in the window's pixels; empty with none.
    QRect tag() const { return label_.isNull() ? QRect() : label_.translated(pos()); }
    QString name() const { return name_; }
    // Where the name is written, in the ring's own pixels; empty with none.
    QRect nameRect() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect area_;    // in the ring's own pixels
    QRect label_;   // likewise
    QString name_;
};

// The keyboard's focus over what can be clicked in a window: the arrows
// move it to the nearest thing that way, as the pad's d-pad steps; Enter
// clicks it as a click of the mouse there would. It shows as a ring with
// the thing's name from the first step on: a player who never moves it
// sees nothing of it. When its thing goes (the "..." once the talk goes
// on, a prop taken, another room), it moves to what is nearest.
class TargetFocus : public QObject {
    Q_OBJECT
public:
    explicit TargetFocus(QWidget* window);

    // Moves the focus to the nearest thing of `layer` that lies in
    // `direction`; the first step shows it, on the first thing of `layer`.
    void step(QPoint direction, TargetLayer layer);
    // Shows the focus where it was, or on the first thing to click.
    void show();
    // Shows the focus on `target`, as a step to it would.
    void focusOn(const ClickTarget& target);
    // Clicks what the focus rings; false when it shows on nothing.
    bool click();

    bool shown() const { return shown_; }
    // What the focus is on, as it stands now; nothing while hidden.
    std::optional<ClickTarget> target() const;
    QString name() const { return name_; }
    FocusRing* ring() const { return ring_; }

    // Where the name of a thing that stands in it is written (the floor,
    // beside the side bar and above the talk box): a name there stays off
    // the words around it. Elsewhere, anywhere in the window.
    void setNameRoom(std::function<QRect()> room) { nameRoom_ = std::move(room); }

    // The room's parts (its floor, its ways out, with their children): a
    // focus on them that loses its thing stays among them, on the nearest,
    // else on the first; the side bar may stand nearer, but a player who
    // walked out of a room goes on in the next.
    void setRoom(QList<QWidget*> parts) { room_ = std::move(parts); }

    // Something in the window moved, came or went: the ring follows its
    // thing, or the focus goes to the nearest, once the events in hand are
    // done. Nothing while the focus is hidden.
    void follow();

signals:
    // The focus came to `target`, called `name`.
    void moved(const bramble::ClickTarget& target, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followNow();
    void moveTo(const ClickTarget& target);
    void place();
    void watch(QWidget* w);
    bool inRoom(const ClickTarget& target) const;

    QWidget* window_;
    FocusRing* ring_;
    QList<QWidget*> room_;
    ClickTarget on_;  // no widget: on nothing
    QString name_;
    TargetLayer layer_ = TargetLayer::Things;
    bool shown_ = false;
    bool followQueued_ = false;
    std::function<QRect()> nameRoom_;
};

}  // namespace bramble
