#pragma once

#include <QEvent>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;

namespace bramble {

// Floor halves count from here, clear of the props' images.
constexpr int kFloorHalf = 1000;

// A widget that paints things to click of its own, with no widget each (the
// title's words): each is a target, a part of the widget.
class PaintedParts {
public:
    virtual int paintedParts() const = 0;
    // Where part k stands, in the widget's pixels, and what it says.
    virtual QRect partPlace(int part) const = 0;
    virtual QString partName(int part) const = 0;
    // The key that chooses part k at once, where one does ("N"), as a
    // screen reader tells it beside the part's name.
    virtual QString partKey(int /*part*/) const { return {}; }

protected:
    ~PaintedParts() = default;
};

// One thing a click can reach, and the point (on the screen) where a click
// reaches it. The pad's pointer settles on these, the keyboard's focus moves
// over them and a screen reader names them: one list for all three.
struct ClickTarget {
    QPointer<QWidget> widget;
    // Which part of the widget: a prop image, a floor half (kFloorHalf +
    // cell * 2 + half) or a list's row; -1 for the widget as a whole.
    int part = -1;
    QPoint at;

    bool sameAs(const ClickTarget& other) const { return widget == other.widget && part == other.part; }
};

// The index of `target` (by its widget and part) in `targets`; -1 when it
// is not among them.
int IndexOf(const QList<ClickTarget>& targets, const ClickTarget& target);

// What the player would call a target, in a few words: a prop by its kind
// ("toilet"), a floor half by what it shows and where ("grass, row 3,
// column 5, left half"), a way out by its direction and the room it leads
// to, "..." as going on, an inventory slot by its item, a button by its
// words, a title word, a text box by its label, a list's row by its text.
QString TargetName(const ClickTarget& target);

// Words as shown, without the marks of their shortcut letters: "&Yes"
// reads "Yes", and "&&" is a real ampersand.
QString Unmarked(QString text);
QString ButtonWords(const QAbstractButton* button);
// A label's words as shown, rich text read as plain.
QString LabelWords(const QLabel* label);
// What a widget is called: the name it was given, else the words of the
// label that stands for it (without a closing colon); empty with neither.
QString LabelledName(const QWidget* widget);

// Which way an exit arrow (by its index) points: "up-left", "down-right".
QString WayWord(int index);

// What the player calls an inventory item ("bike chain"); empty for an
// index that is no item.
QString ItemLabel(int item);

// The area the target takes on the screen: a prop's picture, a floor half's
// triangle, a button, an arrow, a word, a list's row. Empty when the target
// is gone.
QRect TargetRect(const ClickTarget& target);

// The pad reckons every point from its window's geometry as the widget
// keeps it, never from the window system's word on where the window
// stands: that word can lag (a window manager taking a new window into its
// frame reports it at the screen's corner for a moment), and a point taken
// from one while the window is found by the other misses it.
QPoint ScreenPoint(const QWidget* w, QPoint local);
// The same point from the screen into `window`.
QPoint WindowPoint(const QWidget* window, QPoint global);

// A mouse event at `local` in `window`, sent through its window as the
// window system's would come: the widget under the point gets it, modal
// dialogs stay modal, widgets hear the pointer come and go. How the pad's
// and the keyboard's clicks take the player's own way into the game.
void SendMouse(QWidget* window, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons held);
// A click of the mouse on `target` at its point, the pointer coming over it
// first: the keyboard's focus and a screen reader's press click so.
void Click(const ClickTarget& target);

// What can be clicked in `window` right now, where a click would really
// reach it: props on their drawn pixels, the floor halves that show a tile,
// exit arrows on their outer half, "..." and the inventory slots, buttons,
// the title's words, text boxes and the rows of lists; nothing covered by
// another widget. In reading order, top to bottom, then left to right.
QList<ClickTarget> ClickTargets(QWidget* window);

// What a step of the pad moves among: the things to click (props, ways
// out, "...", the side bar, a dialog's parts), or the floor's tiles.
enum class TargetLayer { Things, Floor };
bool OnLayer(const ClickTarget& target, TargetLayer layer);

// The index of the target a step from `from` in `direction` comes to among
// those of `layer`; -1 when nothing of it lies that way.
int StepToward(const QList<ClickTarget>& targets, QPoint from, QPoint direction, TargetLayer layer);

// The index of the target nearest `from`; -1 when there is none.
int NearestTarget(const QList<ClickTarget>& targets, QPoint from);

// The index of the next target from `from` in `direction` (one of the
// four: (0, -1) up and so on): the nearest within a cone of that way, what
// lies ahead weighing more than what lies aside; where the cone holds
// nothing, the straightest of what lies ahead at all. -1 when nothing lies
// that way.
int TargetToward(const QList<ClickTarget>& targets, QPoint from, QPoint direction);

}  // namespace bramble
