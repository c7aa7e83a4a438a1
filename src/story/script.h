#pragma once

#include <QCoreApplication>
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
//     play.player(TalkMonkeys::tr("Here you go monkey."));
//     play.says(Speaker::FridgeMonkey, TalkMonkeys::tr("..."));
//     if (!play.wait()) return;
//     play.story()[Item::Banana] = kGone;
//     play.done();
//
// Each scene's file declares its own translation context (TalkMonkeys
// above), named for the place its lines are spoken, and every line is
// translated as it is said: the language may change while the game runs.
// A line that joins a name or a number in is one whole string with
// placeholders, never pieces, so that a translator can reorder it.
//
// Every wait returns false once the game has gone away; the script then
// returns at once and writes nothing more.
class Script {
public:
    explicit Script(Session& s) : s_(s) {}

    GameState& story() { return s_.state; }
    const QString& name() const { return s_.state.PlayerName; }
    Session& session() { return s_; }
    // Whether the current object is this item.
    bool holding(Item item) const { return s_.state.SelectedItem == Index(item); }
    // False once a wait found the game gone, or the story has ended.
    bool playing() const { return !gone_; }

    // A line of the player, on the upper line unless told otherwise.
    void player(const QString& text, int slot = 0) { says(Speaker::Player, text, slot); }
    // A line of anyone else, on the lower line unless told otherwise.
    void says(Speaker who, const QString& text, int slot = 1)
    {
        s_.stage.Say(slot, text, who, Name(who, s_.state), ColourOf(who));
    }
    // The narrator alone: the upper line cleared, "Pelwin" below.
    void narrate(const QString& text) { NarratorLine(s_.stage, text); }
    void clear(int slot) { s_.stage.ClearLine(slot); }
    // The answer to an object the prop has no use for.
    void refuse()
    {
        //: Pelwin, the narrator, to an item used on something it does nothing for.
        narrate(QCoreApplication::translate("TalkActions", "You can't use those together."));
    }

    // The hourglass and the "..." marker, from the first line to the last.
    void busy() { saved_ = s_.stage.BeginWait(); }
    void done() { s_.stage.EndWait(saved_); }
    [[nodiscard]] bool wait() { return still(WaitForContinue(s_)); }

    // Shows the current room again, rebuilt from the flags just changed.
    void redraw() { LoadRoom(s_, s_.state.CurrentRoom); }
    void show(int room) { LoadRoom(s_, room); }
    // Lets the screen catch up before what follows.
    [[nodiscard]] bool paint() { return still(s_.stage.Sleep(0)); }
    [[nodiscard]] bool chapter(int part) { return still(ShowChapter(s_, part)); }
    [[nodiscard]] bool shake(const std::array<double, 11>& jitter) { return still(s_.stage.ShakeFloor(jitter)); }
    // A message box with an OK button; false when the game went away.
    [[nodiscard]] bool tell(const QString& text, const QString& title)
    {
        return still(s_.stage.Ask(text, title, Buttons::Ok).has_value());
    }
    // The story is over: the main window closes.
    void end()
    {
        gone_ = s_.over = true;
        s_.stage.EndGame();
    }

private:
    bool still(bool alive)
    {
        gone_ = gone_ || !alive;
        s_.over = s_.over || !alive;
        return alive;
    }

    Session& s_;
    PointerStyle saved_ = PointerStyle::Custom;
    bool gone_ = false;
};

}  // namespace bramble
