#pragma once

#include <QString>

#include "core/game_state.h"
#include "core/speakers.h"
#include "core/stage.h"
#include "interaction/session.h"

namespace bramble {

// The words a story script is written in: who says what on which line, where
// the player clicks to go on, which flag changes, when the room is redrawn.
// A script reads like the scene it plays:
//
//     Script play(s);
//     play.busy();
//     play.player("Hello monkey,  I'm " + play.name() + ".");
//     play.says(Speaker::FridgeMonkey, "...");
//     if (!play.wait()) return;
//     play.story()[Item::Banana] = kGone;
//     play.done();
//
// Every wait returns false once the game has gone away; the script then
// returns at once.
class Script {
public:
    explicit Script(Session& s) : s_(s) {}

    GameState& story() { return s_.state; }
    const QString& name() const { return s_.state.PlayerName; }
    Session& session() { return s_; }

    // A line of the player, on the upper line unless told otherwise.
    void player(const QString& text, int slot = 0) { says(Speaker::Player, text, slot); }
    // A line of anyone else, on the lower line unless told otherwise.
    void says(Speaker who, const QString& text, int slot = 1)
    {
        s_.stage.Say(slot, text, Name(who, s_.state), ColourOf(who));
    }
    // The narrator alone: the upper line cleared, "Pelwin" below.
    void narrate(const QString& text) { NarratorLine(s_.stage, text); }
    void clear(int slot) { s_.stage.Say(slot, QString(), QString(), 0); }

    // The hourglass and the "..." marker, from the first line to the last.
    void busy() { saved_ = s_.stage.BeginWait(); }
    void done() { s_.stage.EndWait(saved_); }
    [[nodiscard]] bool wait() { return WaitForContinue(s_); }

    // Shows the current room again, rebuilt from the flags just changed.
    void redraw() { LoadRoom(s_, s_.state.CurrentRoom); }
    [[nodiscard]] bool chapter(int part) { return ShowChapter(s_, part); }

private:
    Session& s_;
    PointerStyle saved_ = PointerStyle::Custom;
};

}  // namespace bramble
