#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

#include "core/stage.h"
#include "interaction/inventory.h"
#include "interaction/session.h"
#include "window/card_view.h"
#include "window/player_actions.h"
#include "window/scale.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace bramble {

class ArrowBox;
class ConversationLog;
class FloatingPanel;
class HintBook;
class SpokenLines;
class PictureButton;
class FloorView;
class Preferences;
class TalkBox;

// The main game window: the side bar, the floor with its props, the
// arrow box and the talk box. It shows what the logic decides and hands every
// click to the logic; it holds no game rule of its own.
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
    const QString& saveDirectory() const { return saveDir_; }

    // Shows the window maximised, or full screen where the player left it
    // so. On X11 with no window manager, where nothing answers that, it
    // takes the screen's available area (or the whole screen) itself.
    void showFillingScreen();

    // Does what `action` asks, as its key does; `down` false lets go of a
    // held one.
    void act(PlayerAction action, bool down = true);
    const ActionBindings& bindings() const { return bindings_; }

    // The player's comforts beyond the mouse.
    void setRevealing(bool on);        // Tab held: props named, ways lit
    void toggleScaleToFit();           // F10
    void toggleFullScreen();           // F11
    void toggleHelp();                 // F1
    QLabel* helpPanel() const { return help_; }
    void toggleLog();                  // H
    void toggleSpeech();               // F2
    // F3: opens the hint book; pressed again, the next hint, and once all
    // are given, away with the book.
    void askForHint();
    HintBook* hintBook() const { return hints_; }
    ConversationLog* log() const { return log_; }
    // The lines read aloud; made at the first F2 unless a test gives its own.
    void setSpokenLines(SpokenLines* lines);
    SpokenLines* spokenLines() const { return speech_; }

    // The layout (the window's Resize event), also run by the pan bar.
    void layOut();
    // The scale the window is drawn at: 1, or while scaling to fit the one
    // that shows the whole floor in the window.
    Scale scale() const { return scale_; }
    bool waiting() const { return waitLoop_ != nullptr; }
    Pointer pointer() const { return pointer_; }
    Session& session() { return session_; }

    // Parts for tests and tools.
    FloorView* floor() const { return floor_; }
    TalkBox* talkBox() const { return talk_; }
    ArrowBox* arrowBox() const { return arrows_; }
    QWidget* sideBar() const { return sideBar_; }
    QScrollBar* panBar() const { return pan_; }
    QScrollBar* itemScroll() const { return itemScroll_; }
    QPushButton* actionButton(int index) const { return actions_[index % 3]; }
    QPushButton* useButton() const { return use_; }
    QPushButton* saveButton() const { return save_; }
    QWidget* slotArea() const { return slots_; }
    PictureButton* itemSlot(int item) const { return itemPics_[item & 15]; }
    PictureButton* currentItem() const { return currentItem_; }
    const InventoryView& inventory() const { return inventory_; }
    QTimer* inventoryTimer() { return &itemTimer_; }
    CardView* scene() const { return scene_; }
    // How chapter cards are made; without a maker (a tool's window) the
    // story goes on as if each card had been dismissed.
    void setCardMaker(CardMaker maker) { makeCard_ = std::move(maker); }

signals:
    // The window has closed for good: by the player's quit, or the ending.
    void closed();
    // A line was written to the talk box (the conversation log and the
    // spoken lines follow the talk through this).
    void lineSaid(int slot, const QString& text, bramble::Speaker who, const QString& name, quint32 colour);
    // The player has told a waiting conversation to go on.
    void continued();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSideBar();
    void placeSideBar();
    void placeHelp();
    // Maximised, or full screen: asked of the window system, or taken.
    void askForArea(bool full);
    // Where a panel of `size` opens beside the floor, on the `right` or
    // the left, clear of `other`.
    QPoint panelPlace(QSize size, bool right, const QWidget* other) const;
    // Everything drawn at the window's scale takes its new one.
    void applyScale();
    int floorOriginX() const;
    void continueClicked();
    // The narrator's word that nothing can read aloud here.
    void tellNoVoice(const QString& why);
    // The hint book's page for the story as it stands, or as the scene now
    // playing found it.
    // The hint book's page for the story as it stands; true when its goal
    // changed.
    bool refreshHints();
    // Floor, prop and arrow clicks wait while a card plays or the floor
    // shakes: the story is in the middle of something.
    bool sceneRunning() const { return scene_ || shaking_; }
    bool gone() const { return abandoned_; }

    Session session_;
    ActionBindings bindings_;
    Scale scale_;
    FloorView* floor_ = nullptr;
    QWidget* sideBar_ = nullptr;
    std::array<QPushButton*, 3> actions_{};
    QGroupBox* objectFrame_ = nullptr;
    PictureButton* currentItem_ = nullptr;
    QPushButton* use_ = nullptr;
    QGroupBox* inventoryFrame_ = nullptr;
    QWidget* slots_ = nullptr;
    std::array<PictureButton*, 16> itemPics_{};
    QScrollBar* itemScroll_ = nullptr;
    int wheelRest_ = 0;  // a wheel's turn short of a notch, kept for the next
    QTimer itemTimer_;
    InventoryView inventory_;
    QScrollBar* pan_ = nullptr;
    QPushButton* save_ = nullptr;
    ArrowBox* arrows_ = nullptr;
    TalkBox* talk_ = nullptr;
    Pointer pointer_;
    PointerStyle pointerStyle_ = PointerStyle::Custom;
    int waitCursors_ = 0;
    QPointer<QEventLoop> waitLoop_;
    QPointer<CardView> scene_;
    CardMaker makeCard_;
    bool shaking_ = false;
    bool continued_ = false;  // the wait under way has had its click
    bool abandoned_ = false;
    bool ending_ = false;
    bool fillsItself_ = false;   // nothing else sizes the window
    QString saveDir_;
    QString heldNotice_;  // told once the conversation has the talk box no more
    QLabel* help_ = nullptr;
    ConversationLog* log_ = nullptr;
    HintBook* hints_ = nullptr;
    SpokenLines* speech_ = nullptr;
    Preferences* preferences_ = nullptr;
};

}  // namespace bramble
