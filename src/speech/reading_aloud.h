#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "keys/click_targets.h"

#include "core/speakers.h"
#include "speech/spoken_lines.h"

class QWidget;

namespace bramble {

class Preferences;

// F2: the game read aloud. The speech engine starts only at the first
// switch on, unless a test gives its own lines to read through.
//
// One reader serves the whole run, from the title menu to the credits: the
// first one made while no other lives (the game's, made before its first
// window; a main window on its own makes one). The windows read through it
// with ReadAloud(). While it reads, it also reads every dialog and box as it
// opens, its question and its buttons, and the button or field the keys
// move to in it.
class ReadingAloud : public QObject {
    Q_OBJECT
public:
    explicit ReadingAloud(QObject* parent);
    ~ReadingAloud() override;

    // The run's reader; none before one is made.
    static ReadingAloud* ofTheRun();

    // Takes up reading aloud at once where the player left it on, at the
    // rate they chose; each switch is kept from then on, and a choice made
    // elsewhere (the settings) is followed. Without preferences nothing is
    // kept.
    void setPreferences(Preferences* preferences);
    void toggle();
    void setSpokenLines(SpokenLines* lines);
    SpokenLines* spokenLines() const { return speech_; }
    bool isOn() const { return speech_ && speech_->isOn(); }

    // A line of the talk box.
    void follow(int slot, const QString& text, bramble::Speaker who);
    // Any other line; nothing while reading is off.
    void say(const QString& text, Heard what, Speaker who = Speaker::Narrator);
    void hush(std::initializer_list<Heard> what);

    // While reading, what the pointer rests on in `window` is named, as the
    // keyboard's focus names it; in every dialog and box too.
    void namePointedIn(QWidget* window);

signals:
    // Nothing can read aloud here, in the narrator's words.
    void unavailable(const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // From the first switch on, dialogs and boxes are read as they open.
    void watchWindows();
    // The rate and the volume of speech the player chose.
    void applyRate();
    void focusMoved(QWidget* now);
    void namePointed();

    SpokenLines* speech_ = nullptr;
    Preferences* preferences_ = nullptr;
    bool watching_ = false;
    QPointer<QObject> followed_;  // what the focused widget's changes come from
    QPointer<QWidget> pointedWindow_;
    QTimer pointerRest_;  // the pointer is named once it rests
    QPointer<QWidget> pointedWidget_;  // where it was last seen
    QPointF pointerAt_;                 // in that widget
    ClickTarget pointed_;  // what was last named under it
};

// The player's reading rate, in percent of each voice's own pace, as the
// engines take it: 0 for 100 %, -1 for half the pace, 1 for twice it.
double RateOf(int percent);

// Through the run's reader, when there is one and it reads.
void ReadAloud(const QString& text, Heard what, Speaker who = Speaker::Narrator);
void HushAloud(Heard what);
// A hint of `window`'s (how to go on, where the settings are), read only
// while the player is in that window: it is the active one, and no box,
// dialog or other window of the game stands over it.
void ReadHintAloud(const QWidget* window, const QString& text);

// What a dialog or box says as it opens, a line each: a box's question and
// its buttons; a dialog's title, its texts and its buttons, as they stand
// from top to bottom.
QStringList WindowWords(const QWidget* window);
// What a button, field, list or value is called and holds, as the keys reach
// it ("Reading rate: 100 %", "Calm screens: on"); empty for what has no
// words.
QString WidgetWords(const QWidget* widget);

}  // namespace bramble
