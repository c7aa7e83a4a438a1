#pragma once

#include <QStringList>
#include <deque>

#include "core/stage.h"
#include "interaction/inventory.h"
#include "world/room_view.h"

namespace bramble {

// A stage with no screen: it keeps the talk lines and records what the logic
// asked for, so tests read the game's answers as text.
class FakeStage : public Stage {
public:
    struct Line {
        QString text, name;
        Bgr colour = 0;
    };
    Line lines[2];
    QStringList log;  // every call, in order
    RoomView shown;
    int roomsShown = 0;
    QList<RoomView> views;  // every room shown, in order
    InventoryView inventory;
    Pointer pointer;
    bool busy = false;
    bool gone = false;           // every wait reports the game gone
    bool holds = false;          // a wait for "..." stops the scene, as the window's does
    Waited went() const { return gone ? Waited::Gone : Waited::Over; }
    std::deque<Answer> answers;  // for Ask, in order; No when empty

    void Say(int slot, const QString& text, Speaker, const QString& name, Bgr colour) override
    {
        lines[slot & 1] = {text, name, colour};
        log << QStringLiteral("say %1 [%2] %3").arg(slot).arg(name, text);
    }
    PointerStyle BeginWait() override
    {
        busy = true;
        log << QStringLiteral("begin");
        return PointerStyle::Custom;
    }
    void EndWait(PointerStyle) override
    {
        busy = false;
        log << QStringLiteral("end");
    }
    Waited WaitForContinue() override
    {
        log << QStringLiteral("wait");
        return holds && !gone ? Waited::Later : went();
    }
    Waited Sleep(double seconds) override
    {
        log << QStringLiteral("sleep %1").arg(seconds);
        return went();
    }
    Waited Tell(const QString& text, const QString& title) override
    {
        log << QStringLiteral("ask [%1] %2").arg(title, text);
        return went();
    }
    std::optional<Answer> Ask(const QString& text, const QString& title, Buttons) override
    {
        log << QStringLiteral("ask [%1] %2").arg(title, text);
        if (gone)
            return std::nullopt;
        if (answers.empty())
            return Answer::No;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    Waited PlayCard(int part) override
    {
        log << QStringLiteral("card %1").arg(part);
        return went();
    }
    Waited ShakeFloor(const std::array<double, 11>&) override
    {
        log << QStringLiteral("shake");
        return went();
    }
    void ShowRoom(const RoomView& view) override
    {
        shown = view;
        views << view;
        ++roomsShown;
        log << QStringLiteral("room %1").arg(view.room);
    }
    void ShowInventory(const InventoryView& view) override { inventory = view; }
    void SetPointer(Pointer p) override { pointer = p; }
    void EndGame() override { log << QStringLiteral("end game"); }
    // Kept apart from the log, so a test of the talk reads the same with or
    // without the sounds around it.
    QStringList sounds;
    void PlaySound(const SoundCue& sound) override { sounds << sound.name; }
};

}  // namespace bramble
