#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace bramble {

// Floor halves count from here, clear of the props' images.
constexpr int kFloorHalf = 1000;

// One thing a click can reach, and the point (on the screen) where a click
// reaches it.
struct PadTarget {
    QPointer<QWidget> widget;
    // Which part of the widget: a prop image, a floor half (kFloorHalf +
    // cell * 2 + half) or a list's row; -1 for the widget as a whole.
    int part = -1;
    QPoint at;

    bool sameAs(const PadTarget& other) const { return widget == other.widget && part == other.part; }
};

// What can be clicked in `window` right now, where a click would really
// reach it: props on their drawn pixels, the floor halves that show a tile,
// exit arrows on their outer half, "..." and the inventory slots, buttons,
// the title's words, text boxes and the rows of lists; nothing covered by
// another widget. In reading order, top to bottom, then left to right.
QList<PadTarget> PadTargets(QWidget* window);

// The index of the target nearest `from`; -1 when there is none.
int NearestTarget(const QList<PadTarget>& targets, QPoint from);

// The index of the next target from `from` in `direction` (one of the
// four: (0, -1) up and so on): ahead of it, the nearer and the straighter
// the better. -1 when nothing lies that way.
int TargetToward(const QList<PadTarget>& targets, QPoint from, QPoint direction);

}  // namespace bramble
