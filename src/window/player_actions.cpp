/*
 * Defines every player action once, in a table with its default keys, pad buttons and help text.
 * ActionBindings copies that table and lets the player rebind keys: it refuses lone modifiers and
 * keys another action already answers, saves only the keys that differ from the table, and
 * restores a saved set. It also answers which action a pressed key or pad button asks for. The
 * rest names keys and pad buttons for tips, and builds the help lines, which merge neighbouring
 * rows that share a help text.
 */
#include "window/player_actions.h"

#include <QKeySequence>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <utility>

namespace bramble {

namespace {

using A = PlayerAction;
using P = PadButton;

// Combined with key codes in the table so the keypad's keys are told apart from the main
// keyboard's.
constexpr Qt::KeyboardModifier kPad = Qt::KeypadModifier;

// Rows that share one of these texts, and sit next to each other in the table, come out as a
// single help line in helpOf.
const char* const kActions = "Look, Take, Interact, Use";
const char* const kExits = "the exits: up-left, down-left, up-right, down-right";
const char* const kObjects = "the previous or next object to use";
const char* const kFocus =
    "move the focus to the nearest thing that way: props, exits, \"...\", the side bar, the inventory; its name shows";
const char* const kFloorFocus = "move the focus onto the floor's tiles and from tile to tile; the arrows alone step off them";

}  // namespace

// Built once, as a function-local static, so the returned reference lasts for the whole run. Row
// order matters: the bindings follow it, forPad and forKey ties go to the earlier row, and helpOf
// merges runs of rows in this order.
const std::vector<ActionRow>& ActionTable()
{
    // The keypad's exits answer with Num Lock on or off: off, its 7 is Home.
    static const std::vector<ActionRow> table = {
        {A::Point, "point", {}, {P::LeftStickLean},
         "move the pointer; let go, it settles on the nearest thing that can be clicked, a floor tile too"},
        {A::StepThings, "step", {}, {P::Up, P::Down, P::Left, P::Right},
         "step from thing to thing: props, exits, \"...\", the side bar, a dialog's buttons, the saved games"},
        {A::StepFloor, "step-floor", {}, {P::TiltUp, P::TiltDown, P::TiltLeft, P::TiltRight},
         "step onto the floor's tiles and from tile to tile; the d-pad steps off them again"},
        {A::Click, "click", {}, {P::South}, "click there; twice quickly, a double-click; on a name, keys on the screen"},
        {A::GoOnOrBack, "go-on-or-back", {}, {P::East},
         "go on when the talk waits; otherwise what Esc does: No to a question, away with a notice"},
        {A::Look, "look", {Qt::Key_L}, {P::West}, kActions},
        {A::Take, "take", {Qt::Key_T}, {P::North}, kActions},
        {A::Interact, "interact", {Qt::Key_I}, {P::LeftTrigger}, kActions},
        {A::Use, "use", {Qt::Key_U}, {P::RightTrigger}, kActions},
        {A::ExitUpLeft, "exit-up-left", {kPad | Qt::Key_7, kPad | Qt::Key_Home}, {}, kExits},
        {A::ExitDownLeft, "exit-down-left", {kPad | Qt::Key_1, kPad | Qt::Key_End}, {}, kExits},
        {A::ExitUpRight, "exit-up-right", {kPad | Qt::Key_9, kPad | Qt::Key_PageUp}, {}, kExits},
        {A::ExitDownRight, "exit-down-right", {kPad | Qt::Key_3, kPad | Qt::Key_PageDown}, {}, kExits},
        // The arrows do nothing else in the game window; the keypad's, with
        // Num Lock off, are the same keys.
        {A::FocusUp, "focus-up", {Qt::Key_Up}, {}, kFocus},
        {A::FocusDown, "focus-down", {Qt::Key_Down}, {}, kFocus},
        {A::FocusLeft, "focus-left", {Qt::Key_Left}, {}, kFocus},
        {A::FocusRight, "focus-right", {Qt::Key_Right}, {}, kFocus},
        {A::FloorUp, "floor-up", {Qt::SHIFT | Qt::Key_Up}, {}, kFloorFocus},
        {A::FloorDown, "floor-down", {Qt::SHIFT | Qt::Key_Down}, {}, kFloorFocus},
        {A::FloorLeft, "floor-left", {Qt::SHIFT | Qt::Key_Left}, {}, kFloorFocus},
        {A::FloorRight, "floor-right", {Qt::SHIFT | Qt::Key_Right}, {}, kFloorFocus},
        // Enter goes on while the talk waits, as it always has; otherwise,
        // where it did nothing, it clicks.
        {A::ClickFocus, "click-focus", {Qt::Key_Return, Qt::Key_Enter}, {},
         "go on when the talk waits; otherwise click what the focus rings (the first press shows it)"},
        {A::GoOn, "go-on", {Qt::Key_Space}, {}, "go on when the talk waits (\"...\")"},
        {A::PreviousObject, "previous-object", {Qt::Key_PageUp}, {P::LeftShoulder}, kObjects},
        {A::NextObject, "next-object", {Qt::Key_PageDown}, {P::RightShoulder}, kObjects},
        {A::Reveal, "reveal", {Qt::Key_Tab, Qt::Key_Backtab}, {P::RightStick},
         "name every prop and light every way out", true},
        {A::Log, "log", {Qt::Key_H}, {}, "the conversation so far (the last 200 lines)"},
        // A hint comes only when asked for: a key held down asks once.
        {A::HintBook, "hint-book", {Qt::Key_F3}, {P::LeftStick},
         "the hint book: the story so far and what to do next; again, the next hint", false, true},
        // With Ctrl the arrows did nothing before the focus came, and the
        // focus has no use for it.
        {A::ScrollBack, "scroll-back", {Qt::CTRL | Qt::Key_Up}, {}, "the log and the hint book, open: a page back or on"},
        {A::ScrollOn, "scroll-on", {Qt::CTRL | Qt::Key_Down}, {}, "the log and the hint book, open: a page back or on"},
        {A::ReadAloud, "read-aloud", {Qt::Key_F2}, {}, "read the game aloud, each speaker in a voice of their own"},
        {A::ScaleToFit, "scale-to-fit", {Qt::Key_F10}, {},
         "scale the whole game to fit the window or the screen; again, its own size"},
        {A::FullScreen, "full-screen", {Qt::Key_F11}, {}, "full screen, or back"},
        {A::Settings, "settings", {Qt::Key_F9}, {},
         "the settings: the screen, reading aloud, the text's size, calm screens, high contrast and these keys"},
        {A::Quit, "quit", {Qt::CTRL | Qt::Key_Q}, {P::Start}, "quit, asked first as the close control asks"},
        {A::Dismiss, "dismiss", {Qt::Key_Escape}, {},
         "away with the help, the log and the book, or out of full screen; skip a card, hurry the dream"},
        {A::Help, "help", {Qt::Key_F1}, {P::Back}, "these keys and buttons, or away with them"},
    };
    return table;
}

// A linear search of the table; the action must have a row there.
const ActionRow& RowOf(PlayerAction action)
{
    const std::vector<ActionRow>& table = ActionTable();
    return *std::find_if(table.begin(), table.end(), [action](const ActionRow& row) { return row.action == action; });
}

// The row's name with hyphens turned into spaces and the first letter capitalised, so
// "exit-up-left" gives "Exit up left".
QString ActionTitle(PlayerAction action)
{
    QString title = QString::fromLatin1(RowOf(action).name).replace(QLatin1Char('-'), QLatin1Char(' '));
    title[0] = title[0].toUpper();
    return title;
}

ActionBindings::ActionBindings() { restoreDefaults(); }

// One binding per table row, in table order, with the row's default keys and pad buttons; any
// player keys are dropped.
void ActionBindings::restoreDefaults()
{
    bindings_.clear();
    for (const ActionRow& row : ActionTable())
        bindings_.push_back({row.action, row.keys, row.pad});
}

namespace {

// Keys that cannot stand as a binding on their own: the modifiers, the lock keys and Qt's unknown
// key.
bool LoneModifier(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// The key the keypad's digit is with Num Lock off, and the other way: both
// ask for the action, as in the table.
std::optional<Qt::Key> KeypadTwin(Qt::Key key)
{
    static const std::pair<Qt::Key, Qt::Key> twins[] = {
        {Qt::Key_7, Qt::Key_Home},   {Qt::Key_1, Qt::Key_End},     {Qt::Key_9, Qt::Key_PageUp},
        {Qt::Key_3, Qt::Key_PageDown}, {Qt::Key_8, Qt::Key_Up},    {Qt::Key_2, Qt::Key_Down},
        {Qt::Key_4, Qt::Key_Left},   {Qt::Key_6, Qt::Key_Right},   {Qt::Key_0, Qt::Key_Insert},
        {Qt::Key_Period, Qt::Key_Delete}, {Qt::Key_5, Qt::Key_Clear},
    };
    // Searched both ways, so Key_7 gives Key_Home and Key_Home gives Key_7; any key not in the
    // pairs gives nothing.
    for (auto [digit, move] : twins) {
        if (key == digit)
            return move;
        if (key == move)
            return digit;
    }
    return std::nullopt;
}

}  // namespace

// A key this same action already answers is not refused, so binding an action to its own key again
// passes.
std::optional<QString> ActionBindings::refusal(PlayerAction action, QKeyCombination key) const
{
    if (LoneModifier(key.key()))
        return QStringLiteral("%1 only changes other keys: press it with a key.").arg(KeyName(key.key()));
    // As pressed today: Shift+L looks, though no binding names it.
    if (const std::optional<PlayerAction> other = forKey(key); other && *other != action)
        return QStringLiteral("%1 already asks for %2.").arg(KeyName(key), ActionTitle(*other));
    return std::nullopt;
}

// A keypad key brings its twin along, so the binding answers with Num Lock on and off: Keypad 7
// binds Keypad 7 and Keypad Home. Every key is checked before anything changes, so a refusal
// leaves the bindings as they were. The new keys replace all of the action's old keys, and its pad
// buttons stay as they are.
std::optional<QString> ActionBindings::bind(PlayerAction action, QKeyCombination key)
{
    std::vector<QKeyCombination> keys{key};
    if (key.keyboardModifiers() & Qt::KeypadModifier)
        if (const std::optional<Qt::Key> twin = KeypadTwin(key.key()))
            keys.push_back(QKeyCombination(key.keyboardModifiers(), *twin));
    for (QKeyCombination k : keys)
        if (std::optional<QString> why = refusal(action, k))
            return why;
    for (Binding& b : bindings_)
        if (b.action == action)
            b.keys = keys;
    return std::nullopt;
}

// Only actions whose key list differs from the table's are kept, under the row's name. An action
// set back to its defaults drops out. The same keys in another order still count as the player's
// own.
ActionBindings::OwnKeys ActionBindings::ownKeys() const
{
    OwnKeys own;
    for (const Binding& b : bindings_)
        if (b.keys != RowOf(b.action).keys)
            own.insert(QString::fromLatin1(RowOf(b.action).name), QList<QKeyCombination>(b.keys.begin(), b.keys.end()));
    return own;
}

void ActionBindings::takeOwnKeys(const OwnKeys& own)
{
    restoreDefaults();
    // The player's keys win over the table's, so a key the table gives to
    // an action added since stays the player's. Of two actions kept with
    // the same key (a file changed by hand) the later keeps the table's.
    std::vector<QKeyCombination> taken;
    std::vector<PlayerAction> owned;
    // Rows are taken in table order. An action keeps its saved keys only if none of them is a lone
    // modifier or a key an earlier action already took; otherwise, or with an empty saved list, it
    // keeps the table's keys.
    for (Binding& b : bindings_) {
        const auto found = own.constFind(QString::fromLatin1(RowOf(b.action).name));
        if (found == own.constEnd() || found->isEmpty())
            continue;
        const bool free = std::none_of(found->begin(), found->end(), [&](QKeyCombination key) {
            return LoneModifier(key.key()) || std::find(taken.begin(), taken.end(), key) != taken.end();
        });
        if (!free)
            continue;
        b.keys.assign(found->begin(), found->end());
        taken.insert(taken.end(), b.keys.begin(), b.keys.end());
        owned.push_back(b.action);
    }
    // The taken keys are then removed from every action that kept the table's keys, so no key asks
    // for two actions. For example, Look saved with F3 takes F3 from the hint book, which is left
    // with no key.
    for (Binding& b : bindings_) {
        if (std::find(owned.begin(), owned.end(), b.action) != owned.end())
            continue;
        std::erase_if(b.keys, [&](QKeyCombination key) { return std::find(taken.begin(), taken.end(), key) != taken.end(); });
    }
}

// A copy of the action's keys, or an empty list when it has no binding.
std::vector<QKeyCombination> ActionBindings::keys(PlayerAction action) const
{
    for (const Binding& b : bindings_)
        if (b.action == action)
            return b.keys;
    return {};
}

std::vector<PadButton> ActionBindings::pad(PlayerAction action) const
{
    for (const Binding& b : bindings_)
        if (b.action == action)
            return b.pad;
    return {};
}

// A binding matches when its key code equals the pressed one and all its modifiers are held; extra
// held modifiers are allowed. Among the matches, the binding naming the most modifiers wins, and a
// tie goes to the earlier row. For example, Shift+Up matches focus-up (no modifiers) and floor-up
// (Shift), and floor-up wins. named starts at -1 so a binding with no modifiers can still win.
std::optional<PlayerAction> ActionBindings::forKey(QKeyCombination pressed) const
{
    std::optional<PlayerAction> found;
    int named = -1;
    for (const Binding& b : bindings_) {
        for (QKeyCombination key : b.keys) {
            const auto mods = key.keyboardModifiers().toInt();
            if (key.key() != pressed.key() || (mods & ~pressed.keyboardModifiers().toInt()) != 0)
                continue;
            const int count = std::popcount(static_cast<unsigned>(mods));
            if (count > named) {
                named = count;
                found = b.action;
            }
        }
    }
    return found;
}

// The first action in table order whose pad buttons include `button`.
std::optional<PlayerAction> ActionBindings::forPad(PadButton button) const
{
    for (const Binding& b : bindings_)
        if (std::find(b.pad.begin(), b.pad.end(), button) != b.pad.end())
            return b.action;
    return std::nullopt;
}

// Keypad Home, End, Page Up and Page Down are named as their digits, so Keypad Home reads "Keypad
// 7". Return and Enter both read "Enter", and Backtab reads "Tab". Other keys take Qt's portable
// text with every modifier but the keypad's.
QString KeyName(QKeyCombination key)
{
    const bool keypad = key.keyboardModifiers() & Qt::KeypadModifier;
    Qt::Key code = key.key();
    if (keypad) {
        // Num Lock off turns the keypad's digits into moves; the key is the same.
        switch (code) {
        case Qt::Key_Home: code = Qt::Key_7; break;
        case Qt::Key_End: code = Qt::Key_1; break;
        case Qt::Key_PageUp: code = Qt::Key_9; break;
        case Qt::Key_PageDown: code = Qt::Key_3; break;
        default: break;
        }
    }
    QString name;
    switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter: name = QStringLiteral("Enter"); break;
    case Qt::Key_Backtab: name = QStringLiteral("Tab"); break;
    case Qt::Key_PageUp: name = QStringLiteral("Page Up"); break;
    case Qt::Key_PageDown: name = QStringLiteral("Page Down"); break;
    default: {
        const auto others = key.keyboardModifiers() & ~Qt::KeypadModifier;
        name = QKeySequence(QKeyCombination(others, code)).toString(QKeySequence::PortableText);
    }
    }
    // The keypad's Enter reads just "Enter"; every other keypad key gets the "Keypad " prefix.
    return keypad && code != Qt::Key_Enter ? QStringLiteral("Keypad ") + name : name;
}

// The four d-pad directions share one name, and so do the four tilts. Once joined drops
// duplicates, each group shows as a single name.
QString PadName(PadButton button)
{
    switch (button) {
    case P::South: return QStringLiteral("Bottom button");
    case P::East: return QStringLiteral("Right button");
    case P::West: return QStringLiteral("Left button");
    case P::North: return QStringLiteral("Top button");
    case P::Back: return QStringLiteral("Back");
    case P::Start: return QStringLiteral("Start");
    case P::LeftShoulder: return QStringLiteral("Left shoulder");
    case P::RightShoulder: return QStringLiteral("Right shoulder");
    case P::LeftTrigger: return QStringLiteral("Left trigger");
    case P::RightTrigger: return QStringLiteral("Right trigger");
    case P::LeftStick: return QStringLiteral("Left stick, pressed");
    case P::RightStick: return QStringLiteral("Right stick, pressed");
    case P::Up:
    case P::Down:
    case P::Left:
    case P::Right: return QStringLiteral("D-pad");
    case P::TiltUp:
    case P::TiltDown:
    case P::TiltLeft:
    case P::TiltRight: return QStringLiteral("Right stick");
    case P::LeftStickLean: return QStringLiteral("Left stick");
    }
    return {};
}

// Keypad names are turned around, so "Keypad 7" reads "7 on the keypad". Duplicates are dropped:
// exit-up-left's Keypad 7 and Keypad Home both name as the digit, giving "Key: 7 on the keypad".
QString KeyTip(const ActionBindings& bindings, PlayerAction action)
{
    QStringList names;
    for (QKeyCombination key : bindings.keys(action)) {
        const QString name = KeyName(key);
        names << (name.startsWith(QLatin1String("Keypad ")) ? name.mid(7) + QStringLiteral(" on the keypad") : name);
    }
    names.removeDuplicates();
    return QStringLiteral("Key: ") + names.join(QStringLiteral(", "));
}

namespace {

// A few names as one: the keypad's said once ("Keypad 7, 1, 9, 3"), a pad's
// shared last word too ("Left, right trigger").
QString joined(QStringList names, bool pad)
{
    // Fewer than two names after dropping duplicates are returned as they stand.
    names.removeDuplicates();
    if (names.size() < 2)
        return names.join(QStringLiteral(", "));
    const QString keypad = QStringLiteral("Keypad ");
    // When every name is a keypad name, only the first keeps the prefix: "Keypad 7, 1, 9, 3".
    if (std::all_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(keypad); })) {
        for (int i = 1; i < names.size(); ++i)
            names[i].remove(0, keypad.size());
        return names.join(QStringLiteral(", "));
    }
    // Keyboard names other than the keypad's are listed as they are.
    if (!pad)
        return names.join(QStringLiteral(", "));
    // For pad buttons, every name after the first starts in lower case. Then, if every name has a
    // space and the same last word, that word stays only on the last name, so "Left trigger, right
    // trigger" becomes "Left, right trigger".
    for (int i = 1; i < names.size(); ++i)
        names[i][0] = names[i][0].toLower();
    const QString last = names.first().section(QLatin1Char(' '), -1);
    const bool shared = std::all_of(names.begin(), names.end(), [&](const QString& n) {
        return n.contains(QLatin1Char(' ')) && n.section(QLatin1Char(' '), -1) == last;
    });
    if (shared)
        for (int i = 0; i + 1 < names.size(); ++i)
            names[i] = names[i].section(QLatin1Char(' '), 0, -2);
    return names.join(QStringLiteral(", "));
}

// Walks the table, with `names` giving each row's control names. A row with no controls is skipped
// without ending the current run. Neighbouring rows whose help text is equal by content merge
// their controls, so Look, Take, Interact and Use come out as one line: "L, T, I, U".
template <typename Names>
std::vector<HelpLine> helpOf(Names names, bool pad)
{
    std::vector<HelpLine> lines;
    QStringList controls;
    const char* help = nullptr;
    // Writes out the run so far and starts a new one. An empty run writes nothing, so the first
    // call is harmless.
    auto close = [&] {
        if (!controls.isEmpty())
            lines.push_back({joined(controls, pad), QString::fromUtf8(help)});
        controls.clear();
    };
    for (const ActionRow& row : ActionTable()) {
        const QStringList mine = names(row);
        if (mine.isEmpty())
            continue;
        if (!help || qstrcmp(help, row.help) != 0)
            close();
        help = row.help;
        controls += mine;
    }
    close();
    return lines;
}

}  // namespace

// Each key of a row marked as held gets ", held" after its name.
std::vector<HelpLine> KeyHelp(const ActionBindings& bindings)
{
    return helpOf(
        [&](const ActionRow& row) {
            QStringList names;
            for (QKeyCombination key : bindings.keys(row.action))
                names << KeyName(key) + (row.held ? QStringLiteral(", held") : QString());
            return names;
        },
        false);
}

// For a row marked as held, a pressed stick becomes "held in", as with "Right stick, held in"; any
// other button gets ", held".
std::vector<HelpLine> PadHelp(const ActionBindings& bindings)
{
    return helpOf(
        [&](const ActionRow& row) {
            QStringList names;
            for (PadButton button : bindings.pad(row.action)) {
                QString name = PadName(button);
                if (row.held)
                    name = name.endsWith(QLatin1String(", pressed")) ? name.replace(QLatin1String(", pressed"),
                                                                                     QLatin1String(", held in"))
                                                                      : name + QStringLiteral(", held");
                names << name;
            }
            return names;
        },
        true);
}

}  // namespace bramble
