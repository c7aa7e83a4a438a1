#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <array>

#include "core/stage.h"
#include "interaction/inventory.h"
#include "interaction/session.h"
#include "window/card_view.h"
#include "window/player_actions.h"
#include "window/quit_flow.h"
#include "window/scale.h"

namespace bramble {

class ActionKeys;
class ArrowBox;
class ConversationLog;
class FloorView;
class HelpPanel;
class HintBookControl;
class Preferences;
class ReadingAloud;
class ScreenMode;
class SideBar;
class TalkBox;

// The main game window: the side bar, the floor with its props, the
// arrow box and the talk box, laid out together, with the help, the log
// and the hint book over them. Each of those is a part of its own; the
// window lays them out, plays the story's stage on them and hands the
// player's keys and clicks to the part or the logic that answers them. It
// holds no game rule of its own.
class MainWindow : public QWidget, public Stage {
    Q_OBJECT
public:
    MainWindow(GameState& state, Random& random, Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's start: the greeting, the world, the Part I card of a new
    // game, the first room; then the inventory timer runs. Returns false when
    // the game went away during the card.
    bool open();

    // Stage
    void Say(int slot, const QString& text, Speaker who, const QString& name, Bgr colour) override;
    PointerStyle BeginWait() override;
    void EndWait(PointerStyle saved) override;
    bool WaitForContinue() override;
    bool Sleep(double seconds) override;
    std::optional<Answer> Ask(const QString& text, const QString& title, Buttons buttons) override;
    bool PlayCard(int part) override;
    bool ShakeFloor(const std::array<double, 11>& jitter) override;
    void ShowRoom(const RoomView& view) override;
    void ShowInventory(const InventoryView& view) override;
    void SetPointer(Pointer pointer) override;
    void EndGame() override;

    // The player's choices to keep: the window takes up the ones kept from
    // the last run (reading aloud at once, full screen as it shows) and
    // writes each change. Without them nothing is kept.
    void setPreferences(Preferences* preferences);

    // Where the Save Game button and the quit prompt save.
    void setSaveDirectory(const QString& dir) { saveDir_ = dir; }

    // Does what `action` asks, as its key does; `down` false lets go of a
    // held one.
    void act(PlayerAction action, bool down = true);

    // The layout (the window's Resize event), also run by the pan bar.
    void layOut();
    // The scale the window is drawn at: 1, or while scaling to fit the one
    // that shows the whole floor in the window.
    Scale scale() const { return scale_; }
    bool waiting() const { return waitLoop_ != nullptr; }
    Pointer pointer() const { return pointer_; }
    Session& session() { return session_; }
    CardView* scene() const { return scene_; }
    // How chapter cards are made; without a maker (a tool's window) the
    // story goes on as if each card had been dismissed.
    void setCardMaker(CardMaker maker) { makeCard_ = std::move(maker); }

    // The parts.
    FloorView* floor() const { return floor_; }
    SideBar* sideBar() const { return sideBar_; }
    ArrowBox* arrowBox() const { return arrows_; }
    TalkBox* talkBox() const { return talk_; }
    HelpPanel* help() const { return help_; }
    ConversationLog* log() const { return log_; }
    HintBookControl* hints() const { return hints_; }
    ReadingAloud* reading() const { return reading_; }
    ScreenMode* screenMode() const { return screen_; }
    ActionKeys* keys() const { return keys_; }

signals:
    // The window has closed for good: by the player's quit, or the ending.
    void closed();
    // A line was written to the talk box (the conversation log and the
    // spoken lines follow the talk through this).
    void lineSaid(int slot, const QString& text, bramble::Speaker who, const QString& name, quint32 colour);
    // The player has told a waiting conversation to go on.
    void continued();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Where a panel of `size` opens beside the floor, on the `right` or
    // the left, clear of `other`.
    QPoint panelPlace(QSize size, bool right, const QWidget* other) const;
    // Everything drawn at the window's scale takes its new one.
    void applyScale();
    void placeHelp();
    int floorOriginX() const;
    void continueClicked();
    // Esc: what floats over the game goes first; then the full screen.
    void dismiss();
    // The narrator's word that nothing can read aloud here.
    void tellNoVoice(const QString& why);
    // Floor, prop and arrow clicks wait while a card plays or the floor
    // shakes: the story is in the middle of something.
    bool sceneRunning() const { return scene_ || shaking_; }
    bool gone() const { return quit_.gone(); }

    Session session_;
    QuitFlow quit_;
    Scale scale_;
    FloorView* floor_ = nullptr;
    SideBar* sideBar_ = nullptr;
    ArrowBox* arrows_ = nullptr;
    TalkBox* talk_ = nullptr;
    ConversationLog* log_ = nullptr;
    HintBookControl* hints_ = nullptr;
    HelpPanel* help_ = nullptr;
    ActionKeys* keys_ = nullptr;
    ScreenMode* screen_ = nullptr;
    ReadingAloud* reading_ = nullptr;
    Preferences* preferences_ = nullptr;
    Pointer pointer_;
    PointerStyle pointerStyle_ = PointerStyle::Custom;
    int waitCursors_ = 0;
    QPointer<QEventLoop> waitLoop_;
    QPointer<CardView> scene_;
    CardMaker makeCard_;
    bool shaking_ = false;
    bool continued_ = false;  // the wait under way has had its click
    QString saveDir_;
    QString heldNotice_;  // told once the conversation has the talk box no more
};

}  // namespace bramble
