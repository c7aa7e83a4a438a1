#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "core/stage.h"
#include "game_window/card_view.h"

class QWidget;

namespace bramble {

class ArrowBox;
class Clock;
class ConversationLog;
class FloorView;
class HintBookControl;
class QuitFlow;
class Random;
class SideBar;
class TalkBox;

// The story's stage on the game window's parts: the talk box's lines and
// its "...", the waits and their pointer, the question boxes, the chapter
// cards, the floor's shake, the room and the inventory as the logic
// computed them. A wait returns at once: the scene stops there, and
// waitOver() takes it up again.
class WindowStage : public QObject, public Stage {
    Q_OBJECT
public:
    // The parts it plays on; `floorOriginX` says where the floor's origin
    // stands now, in twips.
    struct Parts {
        QWidget* window = nullptr;
        FloorView* floor = nullptr;
        SideBar* sideBar = nullptr;
        ArrowBox* arrows = nullptr;
        TalkBox* talk = nullptr;
        ConversationLog* log = nullptr;
        HintBookControl* hints = nullptr;
        QuitFlow* quit = nullptr;
        std::function<int()> floorOriginX;
    };

    WindowStage(Clock& clock, Random& random);
    ~WindowStage() override;
    // Before the story plays: the window's parts.
    void playOn(Parts parts) { parts_ = std::move(parts); }

    void Say(int slot, const QString& text, Speaker who, const QString& name, Bgr colour) override;
    PointerStyle BeginWait() override;
    void EndWait(PointerStyle saved) override;
    Waited WaitForContinue() override;
    Waited Sleep(double seconds) override;
    Waited PlayCard(int part) override;
    Waited ShakeFloor(const std::array<double, 11>& jitter) override;
    Waited Tell(const QString& text, const QString& title) override;
    std::optional<Answer> Ask(const QString& text, const QString& title, Buttons buttons) override;
    void ShowRoom(const RoomView& view) override;
    void ShowInventory(const InventoryView& view) override;
    void SetPointer(Pointer pointer) override;
    void EndGame() override;
    void PlaySound(const SoundCue& sound) override;

    // The player's click on "...", or its key: a waiting conversation goes on.
    void goOn();
    bool waiting() const { return waiting_; }
    // Something is being told, or waits to be: a notice keeps off the talk box.
    bool talking() const { return waitCursors_ > 0 || waiting(); }
    // A card plays or the floor shakes: the story is in the middle of
    // something, and floor, prop and arrow clicks wait.
    bool sceneRunning() const { return scene_ || shaking_; }
    Pointer pointer() const { return pointer_; }
    CardView* scene() const { return scene_; }
    // How chapter cards are made; without a maker (a tool's window) the
    // story goes on as if each card had been dismissed.
    void setCardMaker(CardMaker maker) { makeCard_ = std::move(maker); }
    // A notice told in the log now, and in the talk box once the
    // conversation under way is over.
    void holdNotice(const QString& notice);
    // The window went: a wait or a card under way ends.
    void abandon();

signals:
    // A line was written to the talk box (the conversation log and the
    // spoken lines follow the talk through this).
    void lineSaid(int slot, const QString& text, bramble::Speaker who, const QString& name, quint32 colour);
    // A sound that tells something began: its caption, in the player's
    // language.
    void captioned(const QString& caption);
    // The player has told a waiting conversation to go on.
    void continued();
    // A wait that was answered Later is over: the scene goes on (Over), or
    // ends (Gone, the window going).
    void waitOver(bramble::Waited how);

private:
    bool gone() const;
    void dropWaitCursors();

    Clock& clock_;
    Random& random_;
    Parts parts_;
    Pointer pointer_;
    PointerStyle pointerStyle_ = PointerStyle::Custom;
    int waitCursors_ = 0;
    bool waiting_ = false;  // for the player's click on "..."
    QPointer<CardView> scene_;
    CardMaker makeCard_;
    bool shaking_ = false;
    QString heldNotice_;      // told once the conversation has the talk box no more
    int shownRoom_ = -1;      // its name is read aloud on entering
};

}  // namespace bramble
