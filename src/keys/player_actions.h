#pragma once

#include <QKeyCombination>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "keys/pad_buttons.h"

namespace bramble {

// Everything the player can ask of the game window by key or by pad. The
// pad's own ways of pointing and clicking are here too: the help names
// them with the rest.
enum class PlayerAction {
    Point, StepThings, StepFloor, Click, GoOnOrBack,  // the pad's alone
    Look, Take, Interact, Use,
    ExitUpLeft, ExitDownLeft, ExitUpRight, ExitDownRight,
    FocusUp, FocusDown, FocusLeft, FocusRight,  // the keyboard's focus over the things to click
    FloorUp, FloorDown, FloorLeft, FloorRight,  // the same over the floor's tiles
    ClickFocus, GoOn, PreviousObject, NextObject,
    Reveal, Log, HintBook, ScrollBack, ScrollOn, ReadAloud, Mute, ScaleToFit, FullScreen, Settings,
    Quit, Dismiss, Help,
};

// One row of the table: the action, the name it is kept under, the keys
// and pad buttons that ask for it unless the player chooses others, and
// its line in the help.
struct ActionRow {
    PlayerAction action;
    const char* name;  // stable: a player's own keys will be written under it
    const char* title;  // what the settings call it, in English: translated where shown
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
// What the settings call an action: "Hint book" for "hint-book", in the
// player's language.
QString ActionTitle(PlayerAction action);

// Which keys and buttons ask for which action. It starts as the table has
// them; the player's own keys go over it here, and everything that reads
// keys or buttons asks this, never the table.
class ActionBindings {
public:
    // An action's own keys by its name in the table, as they are kept.
    using OwnKeys = QMap<QString, QList<QKeyCombination>>;

    ActionBindings();

    std::vector<QKeyCombination> keys(PlayerAction action) const;
    std::vector<PadButton> pad(PlayerAction action) const;
    // The action a key asks for. Modifiers a binding does not name are
    // ignored (Shift+L looks), and of two bindings of the key the one that
    // names more of the held modifiers wins: the keypad's Page Up (9 with
    // Num Lock off) takes an exit, the other one the previous object.
    std::optional<PlayerAction> forKey(QKeyCombination pressed) const;
    std::optional<PlayerAction> forPad(PadButton button) const;

    // Why `key` cannot ask for `action`, in the player's words: a lone
    // modifier, or a key that asks for another action as it is pressed
    // today (Shift+L looks). None when it can.
    std::optional<QString> refusal(PlayerAction action, QKeyCombination key) const;
    // Makes `key` the action's one key (a keypad key brings its twin with
    // Num Lock off), unless refused: then nothing changes and the reason
    // is returned.
    std::optional<QString> bind(PlayerAction action, QKeyCombination key);
    // Every action's keys as the table has them.
    void restoreDefaults();
    // The actions whose keys differ from the table's, with their keys.
    OwnKeys ownKeys() const;
    // Takes the player's keys as kept; an action whose keys would clash
    // with another's keeps the table's.
    void takeOwnKeys(const OwnKeys& own);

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
// An action's keys as a tool tip or a button names them: "L", "7 on the
// keypad, 1 on the keypad".
QString KeyList(const ActionBindings& bindings, PlayerAction action);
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
