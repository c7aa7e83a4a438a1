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

// The pad reckons every point from its window's geometry as the widget
// keeps it, never from the window system's word on where the window
// stands: that word can lag (a window manager taking a new window into its
// frame reports it at the screen's corner for a moment), and a point taken
// from one while the window is found by the other misses it.
QPoint ScreenPoint(const QWidget* w, QPoint local);
// The same point from the screen into `window`.
QPoint WindowPoint(const QWidget* window, QPoint global);

// What can be clicked in `window` right now, where a click would really
// reach it: props on their drawn pixels, the floor halves that show a tile,
// exit arrows on their outer half, "..." and the inventory slots, buttons,
// the title's words, text boxes and the rows of lists; nothing covered by
// another widget. In reading order, top to bottom, then left to right.
QList<PadTarget> PadTargets(QWidget* window);

// What a step of the pad moves among: the things to click (props, ways
// out, "...", the side bar, a dialog's parts), or the floor's tiles.
enum class PadLayer { Things, Floor };
bool OnLayer(const PadTarget& target, PadLayer layer);

// The index of the target a step from `from` in `direction` comes to among
// those of `layer`; -1 when nothing of it lies that way.
int PadStep(const QList<PadTarget>& targets, QPoint from, QPoint direction, PadLayer layer);

// The index of the target nearest `from`; -1 when there is none.
int NearestTarget(const QList<PadTarget>& targets, QPoint from);

// The index of the next target from `from` in `direction` (one of the
// four: (0, -1) up and so on): ahead of it, the nearer and the straighter
// the better. -1 when nothing lies that way.
int TargetToward(const QList<PadTarget>& targets, QPoint from, QPoint direction);

}  // namespace bramble
