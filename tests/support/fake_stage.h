#pragma once

#include <QStringList>

#include "core/stage.h"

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
    int pointer = -1;
    bool continueAnswer = true;

    void Say(int slot, const QString& text, const QString& name, Bgr colour) override
    {
        lines[slot & 1] = {text, name, colour};
        log << QStringLiteral("say %1 [%2] %3").arg(slot).arg(name, text);
    }
    int BeginWait() override { log << QStringLiteral("begin"); return pointer; }
    void EndWait(int saved) override { log << QStringLiteral("end"); pointer = saved; }
    bool WaitForContinue() override { log << QStringLiteral("wait"); return continueAnswer; }
    void ShowRoom(const RoomView& view) override
    {
        shown = view;
        ++roomsShown;
        log << QStringLiteral("room %1").arg(view.room);
    }
    void SetPointer(int kind) override { pointer = kind; }
};

}  // namespace bramble
