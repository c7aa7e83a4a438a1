#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "keys/click_targets.h"
#include "keys/player_actions.h"
#include "pad/gamepad.h"
#include "pad/onscreen_keyboard.h"
#include "pad/pad_pointer.h"

namespace bramble {

// Plays the game from a pad as a player with a mouse and a few keys would:
// the left stick glides the pointer, which settles on what can be clicked;
// the d-pad steps between the things to click (props, ways out, "...", the
// side bar), the right stick from floor tile to floor tile; the south
// button clicks there. Clicks go in as ordinary mouse input to the window
// in charge, so they take the same way into the game as the player's own;
// the game's other buttons ask the main window for the action the table
// of the player's actions binds them to (keys/player_actions.h), as its
// keys do. A text box clicked with the pad brings up keys on the screen; a
// new game begun with the pad offers a name, which the player may keep.
class PadControl : public QObject {
    Q_OBJECT
public:
    // The stick's pointer at full lean, in pixels a second; the d-pad's
    // repeat while held.
    static constexpr double kFullSpeed = 900;
    static constexpr int kRepeatDelayMs = 400, kRepeatMs = 120;

    explicit PadControl(Gamepad& pad, QObject* parent = nullptr);
    ~PadControl() override;

    // The name a new game begun with the pad offers.
    static QString offeredName();

    QPoint pointer() const { return pointer_; }
    // The target the pointer rests on, if it rests on one that is still there.
    std::optional<ClickTarget> target() const;
    // Where pad input goes: the keys on the screen while they show, a modal
    // dialog or box, a splash, card or dream playing, else the active window.
    QWidget* windowInCharge() const;
    OnscreenKeyboard* keyboard() const { return keyboard_; }
    // Whether the pad, not the mouse, moved the pointer last.
    bool driving() const { return driving_; }
    // Whether the pad draws a pointer of its own instead of moving the
    // system's (where that cannot be moved); the one it draws, while shown.
    bool ownPointer() const { return ownPointer_; }
    void setOwnPointer(bool own);
    PadPointer* drawnPointer() const { return drawn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(PadButton button);
    void release(PadButton button, bool unplugged);
    void lean(QPointF stick, double seconds);
    void rest();
    void plugged(int count);

    void step(QPoint direction, TargetLayer layer);
    bool stepInList(QPoint direction);
    void goBack(QWidget* window);
    void askQuit(QWidget* window);
    void clickDown();
    void clickUp(bool unplugged = false);
    void openKeyboard(QLineEdit* box);

    void settle(const ClickTarget& target);
    void moveTo(QPoint global);
    void aimAgain();
    void showPointer();
    void mouse(int type);
    void key(QWidget* to, int key);
    void keyEvent(QWidget* to, QEvent::Type type, int key);
    QWidget* windowAt(QPoint global) const;
    void checkWindows();
    // A window comes in charge; true when the pointer was put on it.
    bool meet(QWidget* window);
    int preferred(QWidget* window, const QList<ClickTarget>& targets) const;

    Gamepad& pad_;
    ActionBindings bindings_;
    QPoint pointer_;
    QPointF glide_;       // the stick's motion not yet a whole pixel
    ClickTarget resting_;   // what the pointer rests on; no widget: nothing
    QPointer<QWidget> inCharge_;
    // Where the pointer rested in each window it left, to go back there.
    std::vector<ClickTarget> left_;
    QPointer<OnscreenKeyboard> keyboard_;
    QPointer<QWidget> pressedIn_;     // the window the south button pressed in
    QPointer<QLineEdit> pressedBox_;  // a text box it pressed on
    QPointer<QWidget> revealingIn_;   // the window the right stick shows the hotspots of
    bool clickDown_ = false;
    QElapsedTimer lastClick_;
    QPoint lastClickAt_;
    QTimer repeat_;
    QPoint repeating_;
    TargetLayer repeatingOn_ = TargetLayer::Things;
    bool aimQueued_ = false;
    bool ownPointer_ = false;
    QPointer<PadPointer> drawn_;
    bool driving_ = false;
    bool watching_ = false;
    bool checkQueued_ = false;
    // Where the pad put the system pointer lately: the window system's own
    // word of those moves is no sign of a mouse.
    std::array<QPoint, 8> warped_{};
    std::size_t nextWarp_ = 0;
};

}  // namespace bramble
