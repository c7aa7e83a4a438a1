#pragma once

#include <QKeyCombination>
#include <QString>
#include <optional>
#include <vector>

#include "window/pad_buttons.h"

namespace bramble {

// Everything the player can ask of the game window by key or by pad. The
// pad's own ways of pointing and clicking are here too: the help names
// them with the rest.
enum class PlayerAction {
    Point, StepThings, StepFloor, Click, GoOnOrBack,  // the pad's alone
    Look, Take, Interact, Use,
    ExitUpLeft, ExitDownLeft, ExitUpRight, ExitDownRight,
    GoOn, PreviousObject, NextObject,
    Reveal, Log, HintBook, ReadAloud, ScaleToFit, FullScreen,
    Quit, Dismiss, Help,
};

// One row of the table: the action, the name it is kept under, the keys
// and pad buttons that ask for it unless the player chooses others, and
// its line in the help.
struct ActionRow {
    PlayerAction action;
    const char* name;  // stable: a player's own keys will be written under it
    std::vector<QKeyCombination> keys;
    std::vector<PadButton> pad;
    // The help writes rows that follow each other with the same line as one.
    const char* help;
    bool held = false;  // acts from its press to its release
    bool once = false;  // held down, it acts once: the key's repeats do nothing
};

// The table, in the order the help lists it.
const std::vector<ActionRow>& ActionTable();
const ActionRow& RowOf(PlayerAction action);

// Which keys and buttons ask for which action. It starts as the table has
// them; the player's own choices will go over it here, and everything that
// reads keys or buttons asks this, never the table.
class ActionBindings {
public:
    ActionBindings();

    std::vector<QKeyCombination> keys(PlayerAction action) const;
    std::vector<PadButton> pad(PlayerAction action) const;
    // The action a key asks for. Modifiers a binding does not name are
    // ignored (Shift+L looks), and of two bindings of the key the one that
    // names more of the held modifiers wins: the keypad's Page Up (9 with
    // Num Lock off) takes an exit, the other one the previous object.
    std::optional<PlayerAction> forKey(QKeyCombination pressed) const;
    std::optional<PlayerAction> forPad(PadButton button) const;

private:
    struct Binding {
        PlayerAction action;
        std::vector<QKeyCombination> keys;
        std::vector<PadButton> pad;
    };
    std::vector<Binding> bindings_;
};

// What the player would call a key or a pad control in the help: the
// keypad's keys as keypad keys whatever Num Lock says, Return and Shift+Tab
// as the Enter and Tab keys they are pressed on.
QString KeyName(QKeyCombination key);
QString PadName(PadButton button);
// A control's tool tip: "Key: L", "Key: 7 on the keypad".
QString KeyTip(const ActionBindings& bindings, PlayerAction action);

// A line of the help: the keys or pad controls, and what they do.
struct HelpLine {
    QString controls;
    QString help;
    bool operator==(const HelpLine&) const = default;
};
std::vector<HelpLine> KeyHelp(const ActionBindings& bindings);
std::vector<HelpLine> PadHelp(const ActionBindings& bindings);

}  // namespace bramble
