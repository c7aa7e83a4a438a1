#pragma once

#include <QTextStream>
#include <deque>
#include <functional>

#include "core/clock.h"
#include "core/stage.h"
#include "interaction/inventory.h"
#include "world/room_view.h"

namespace bramble {

class Random;

// The clock of a scripted game: the wall clock until a script fixes it, and
// a monotonic clock that moves only when the game sleeps, so pauses cost no
// real time.
class ScriptClock : public Clock {
public:
    void fix(double seconds) { fixed_ = seconds, isFixed_ = true; }
    double SecondsSinceMidnight() override;
    std::int64_t MonotonicMs() override { return now_; }
    void SleepMs(int ms) override { now_ += ms > 0 ? ms : 0; }

private:
    SystemClock system_;
    double fixed_ = 0;
    bool isFixed_ = false;
    std::int64_t now_ = 0;
};

// The screen of a scripted game: every talk line, card, message box and room
// becomes one line of the transcript. A wait for the continue click stops
// the scene, and the script plays on until its `continue` takes it up.
class HeadlessStage : public Stage {
public:
    HeadlessStage(QTextStream& out, Random& random, Clock& clock) : out_(out), random_(random), clock_(clock) {}

    // Reports a fault of the script (a Yes/No box with no answer queued).
    std::function<void(const QString&)> error;

    std::deque<Answer> answers;  // queued by `answer`
    bool waiting() const { return waiting_; }
    // The script's `continue`: the wait is over.
    void continued() { waiting_ = false; }
    bool ended() const { return ended_; }
    const InventoryView& inventory() const { return inventory_; }

    void Say(int slot, const QString& text, Speaker who, const QString& name, Bgr colour) override;
    PointerStyle BeginWait() override { return PointerStyle::Custom; }
    void EndWait(PointerStyle) override {}
    Waited WaitForContinue() override;
    Waited Sleep(double) override { return ended_ ? Waited::Gone : Waited::Over; }
    std::optional<Answer> Ask(const QString& text, const QString& title, Buttons buttons) override;
    Waited Tell(const QString& text, const QString& title) override;
    Waited PlayCard(int part) override;
    Waited ShakeFloor(const std::array<double, 11>&) override;
    void ShowRoom(const RoomView& view) override;
    void ShowInventory(const InventoryView& view) override { inventory_ = view; }
    void SetPointer(Pointer) override {}
    void EndGame() override;
    void PlaySound(const SoundCue& sound) override;

private:
    QTextStream& out_;
    Random& random_;
    Clock& clock_;
    bool waiting_ = false;
    bool ended_ = false;
    int lastRoom_ = 0;
    InventoryView inventory_;
};

}  // namespace bramble
