#include "keys/player_actions.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <utility>

namespace bramble {

namespace {

using A = PlayerAction;
using P = PadButton;

constexpr Qt::KeyboardModifier kPad = Qt::KeypadModifier;

// The help's lines and the actions' titles are the table's, in English;
// each is translated where it shows, so a language chosen while the game
// runs shows at once.
constexpr char kContext[] = "PlayerActions";

// The words made here for the keys and the pad's controls.
struct PlayerActions {
    Q_DECLARE_TR_FUNCTIONS(PlayerActions)
};

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

//: The help (F1), beside the keys of the four action buttons: their names, as the side bar shows them.
const char* const kActions = QT_TRANSLATE_NOOP("PlayerActions", "Look, Take, Interact, Use");
//: The help (F1), beside the keypad's four keys for the ways out, in their order 7, 1, 9, 3.
const char* const kExits = QT_TRANSLATE_NOOP("PlayerActions", "the exits: up-left, down-left, up-right, down-right");
//: The help (F1), beside Page Up and Page Down (and the pad's shoulders).
const char* const kObjects = QT_TRANSLATE_NOOP("PlayerActions", "the previous or next object to use");
//: The help (F1), beside the four arrow keys. "..." is the talk box's go-on marker.
const char* const kFocus = QT_TRANSLATE_NOOP("PlayerActions",
    "move the focus to the nearest thing that way: props, exits, \"...\", the side bar, the inventory; its name shows");
//: The help (F1), beside Shift and the four arrow keys.
const char* const kFloorFocus = QT_TRANSLATE_NOOP("PlayerActions",
    "move the focus onto the floor's tiles and from tile to tile; the arrows alone step off them");
//: The help (F1), beside the keys that page the conversation log and the hint book.
const char* const kScroll = QT_TRANSLATE_NOOP("PlayerActions", "the log and the hint book, open: a page back or on");

}  // namespace

const std::vector<ActionRow>& ActionTable()
{
    // The keypad's exits answer with Num Lock on or off: off, its 7 is Home.
    // The titles name the actions in the settings' list of keys; the help's
    // lines stand beside the keys or pad controls in the help (F1): lower
    // case, no full stop.
    static const std::vector<ActionRow> table = {
        {A::Point, "point",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Point"), {}, {P::LeftStickLean},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions",
                           "move the pointer; let go, it settles on the nearest thing that can be clicked, a floor tile too")},
        {A::StepThings, "step",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Step"), {}, {P::Up, P::Down, P::Left, P::Right},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions",
                           "step from thing to thing: props, exits, \"...\", the side bar, a dialog's buttons, the saved games")},
        {A::StepFloor, "step-floor",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Step floor"), {},
         {P::TiltUp, P::TiltDown, P::TiltLeft, P::TiltRight},
         /*: The help (F1): what its controls do */
         QT_TRANSLATE_NOOP("PlayerActions", "step onto the floor's tiles and from tile to tile; the d-pad steps off them again")},
        {A::Click, "click",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Click"), {}, {P::South},
         /*: The help (F1): what its controls do */
         QT_TRANSLATE_NOOP("PlayerActions", "click there; twice quickly, a double-click; on a name, keys on the screen")},
        {A::GoOnOrBack, "go-on-or-back",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Go on or back"), {}, {P::East},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions",
                           "go on when the talk waits; otherwise what Esc does: No to a question, away with a notice")},
        {A::Look, "look",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Look"), {Qt::Key_L}, {P::West}, kActions},
        {A::Take, "take",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Take"), {Qt::Key_T}, {P::North}, kActions},
        {A::Interact, "interact",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Interact"), {Qt::Key_I}, {P::LeftTrigger}, kActions},
        {A::Use, "use",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Use"), {Qt::Key_U}, {P::RightTrigger}, kActions},
        {A::ExitUpLeft, "exit-up-left",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Exit up left"),
         {kPad | Qt::Key_7, kPad | Qt::Key_Home}, {}, kExits},
        {A::ExitDownLeft, "exit-down-left",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Exit down left"),
         {kPad | Qt::Key_1, kPad | Qt::Key_End}, {}, kExits},
        {A::ExitUpRight, "exit-up-right",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Exit up right"),
         {kPad | Qt::Key_9, kPad | Qt::Key_PageUp}, {}, kExits},
        {A::ExitDownRight, "exit-down-right",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Exit down right"),
         {kPad | Qt::Key_3, kPad | Qt::Key_PageDown}, {}, kExits},
        // The arrows do nothing else in the game window; the keypad's, with
        // Num Lock off, are the same keys.
        {A::FocusUp, "focus-up",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Focus up"), {Qt::Key_Up}, {}, kFocus},
        {A::FocusDown, "focus-down",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Focus down"), {Qt::Key_Down}, {}, kFocus},
        {A::FocusLeft, "focus-left",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Focus left"), {Qt::Key_Left}, {}, kFocus},
        {A::FocusRight, "focus-right",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Focus right"), {Qt::Key_Right}, {}, kFocus},
        {A::FloorUp, "floor-up",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Floor up"), {Qt::SHIFT | Qt::Key_Up}, {}, kFloorFocus},
        {A::FloorDown, "floor-down",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Floor down"), {Qt::SHIFT | Qt::Key_Down}, {},
         kFloorFocus},
        {A::FloorLeft, "floor-left",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Floor left"), {Qt::SHIFT | Qt::Key_Left}, {},
         kFloorFocus},
        {A::FloorRight, "floor-right",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Floor right"), {Qt::SHIFT | Qt::Key_Right}, {},
         kFloorFocus},
        // Enter goes on while the talk waits, as it always has; otherwise,
        // where it did nothing, it clicks.
        {A::ClickFocus, "click-focus",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Click focus"), {Qt::Key_Return, Qt::Key_Enter},
         {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions",
                           "go on when the talk waits; otherwise click what the focus rings (the first press shows it)")},
        {A::GoOn, "go-on",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Go on"), {Qt::Key_Space}, {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "go on when the talk waits (\"...\")")},
        {A::PreviousObject, "previous-object",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Previous object"), {Qt::Key_PageUp},
         {P::LeftShoulder}, kObjects},
        {A::NextObject, "next-object",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Next object"), {Qt::Key_PageDown},
         {P::RightShoulder}, kObjects},
        {A::Reveal, "reveal",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Reveal"), {Qt::Key_Tab, Qt::Key_Backtab}, {P::RightStick},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "name every prop and light every way out"), true},
        {A::Log, "log",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Log"), {Qt::Key_H}, {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "the conversation so far (the last 200 lines)")},
        // A hint comes only when asked for: a key held down asks once.
        {A::HintBook, "hint-book",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Hint book"), {Qt::Key_F3}, {P::LeftStick},
         /*: The help (F1): what its controls do */
         QT_TRANSLATE_NOOP("PlayerActions", "the hint book: the story so far and what to do next; again, the next hint"),
         false, true},
        // With Ctrl the arrows did nothing before the focus came, and the
        // focus has no use for it.
        {A::ScrollBack, "scroll-back",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Scroll back"), {Qt::CTRL | Qt::Key_Up}, {},
         kScroll},
        {A::ScrollOn, "scroll-on",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Scroll on"), {Qt::CTRL | Qt::Key_Down}, {}, kScroll},
        {A::ReadAloud, "read-aloud",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Read aloud"), {Qt::Key_F2}, {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "read the game aloud, each speaker in a voice of their own")},
        {A::Mute, "mute",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Mute"), {Qt::Key_M}, {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "every sound off, or back on")},
        {A::ScaleToFit, "scale-to-fit",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Scale to fit"), {Qt::Key_F10}, {},
         /*: The help (F1): what its controls do */
         QT_TRANSLATE_NOOP("PlayerActions", "scale the whole game to fit the window or the screen; again, its own size")},
        {A::FullScreen, "full-screen",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Full screen"), {Qt::Key_F11}, {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "full screen, or back")},
        {A::Settings, "settings",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Settings"), {Qt::Key_F9}, {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions",
                           "the settings: the screen, reading aloud, the text's size, calm screens, high contrast, "
                           "the sound, captions and these keys")},
        {A::Quit, "quit",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Quit"), {Qt::CTRL | Qt::Key_Q}, {P::Start},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "quit, asked first as the close control asks")},
        {A::Dismiss, "dismiss",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Dismiss"), {Qt::Key_Escape}, {},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions",
                           "away with the help, the log and the book, or out of full screen; skip a card, hurry the dream")},
        {A::Help, "help",
         /*: The settings' list of keys: an action */ QT_TRANSLATE_NOOP("PlayerActions", "Help"), {Qt::Key_F1}, {P::Back},
         /*: The help (F1): what its controls do */ QT_TRANSLATE_NOOP("PlayerActions", "these keys and buttons, or away with them")},
    };
    return table;
}

const ActionRow& RowOf(PlayerAction action)
{
    const std::vector<ActionRow>& table = ActionTable();
    return *std::find_if(table.begin(), table.end(), [action](const ActionRow& row) { return row.action == action; });
}

QString ActionTitle(PlayerAction action) { return Tr(RowOf(action).title); }

ActionBindings::ActionBindings() { restoreDefaults(); }

void ActionBindings::restoreDefaults()
{
    bindings_.clear();
    for (const ActionRow& row : ActionTable())
        bindings_.push_back({row.action, row.keys, row.pad});
}

namespace {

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
    for (auto [digit, move] : twins) {
        if (key == digit)
            return move;
        if (key == move)
            return digit;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ActionBindings::refusal(PlayerAction action, QKeyCombination key) const
{
    if (LoneModifier(key.key()))
        //: The settings window, under the list of keys: a modifier pressed alone as an action's new key.
        //: %1 is the key's name ("Shift").
        return PlayerActions::tr("%1 only changes other keys: press it with a key.").arg(KeyName(key.key()));
    // As pressed today: Shift+L looks, though no binding names it.
    if (const std::optional<PlayerAction> other = forKey(key); other && *other != action)
        //: The settings window, under the list of keys: a new key refused. %1 is the key's name ("Keypad 7"),
        //: %2 the title of the action that has it ("Exit up left").
        return PlayerActions::tr("%1 already asks for %2.").arg(KeyName(key), ActionTitle(*other));
    return std::nullopt;
}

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
    for (Binding& b : bindings_) {
        if (std::find(owned.begin(), owned.end(), b.action) != owned.end())
            continue;
        std::erase_if(b.keys, [&](QKeyCombination key) { return std::find(taken.begin(), taken.end(), key) != taken.end(); });
    }
}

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

std::optional<PlayerAction> ActionBindings::forPad(PadButton button) const
{
    for (const Binding& b : bindings_)
        if (std::find(b.pad.begin(), b.pad.end(), button) != b.pad.end())
            return b.action;
    return std::nullopt;
}

namespace {

// A key's name and whether it is on the keypad, which is said apart: "7"
// and true for the keypad's 7, whatever Num Lock says.
struct KeyWords {
    QString name;
    bool keypad = false;
};

KeyWords Named(QKeyCombination key)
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
    //: A key's name in the help (F1), the tool tips and the settings' list of keys.
    case Qt::Key_Enter: name = PlayerActions::tr("Enter"); break;
    //: A key's name in the help (F1), the tool tips and the settings' list of keys.
    case Qt::Key_Backtab: name = PlayerActions::tr("Tab"); break;
    //: A key's name in the help (F1), the tool tips and the settings' list of keys.
    case Qt::Key_PageUp: name = PlayerActions::tr("Page Up"); break;
    //: A key's name in the help (F1), the tool tips and the settings' list of keys.
    case Qt::Key_PageDown: name = PlayerActions::tr("Page Down"); break;
    default: {
        // Qt names the rest, in the player's language where its own
        // catalogue is loaded.
        const auto others = key.keyboardModifiers() & ~Qt::KeypadModifier;
        name = QKeySequence(QKeyCombination(others, code)).toString(QKeySequence::NativeText);
    }
    }
    return {name, keypad && code != Qt::Key_Enter};
}

//: A key of the keypad in the help (F1) and the settings' list of keys. %1 is the key ("7"), or several keys of
//: the keypad ("7, 1, 9, 3").
QString OnKeypad(const QString& names) { return PlayerActions::tr("Keypad %1").arg(names); }

}  // namespace

QString KeyName(QKeyCombination key)
{
    const KeyWords words = Named(key);
    return words.keypad ? OnKeypad(words.name) : words.name;
}

QString PadName(PadButton button)
{
    // The pad's controls, as the help (F1) names them.
    switch (button) {
    //: A pad's control, as the help (F1) names it.
    case P::South: return PlayerActions::tr("Bottom button");
    //: A pad's control, as the help (F1) names it.
    case P::East: return PlayerActions::tr("Right button");
    //: A pad's control, as the help (F1) names it.
    case P::West: return PlayerActions::tr("Left button");
    //: A pad's control, as the help (F1) names it.
    case P::North: return PlayerActions::tr("Top button");
    //: A pad's control, as the help (F1) names it.
    case P::Back: return PlayerActions::tr("Back");
    //: A pad's control, as the help (F1) names it.
    case P::Start: return PlayerActions::tr("Start");
    //: A pad's control, as the help (F1) names it.
    case P::LeftShoulder: return PlayerActions::tr("Left shoulder");
    //: A pad's control, as the help (F1) names it.
    case P::RightShoulder: return PlayerActions::tr("Right shoulder");
    //: A pad's control, as the help (F1) names it.
    case P::LeftTrigger: return PlayerActions::tr("Left trigger");
    //: A pad's control, as the help (F1) names it.
    case P::RightTrigger: return PlayerActions::tr("Right trigger");
    //: A pad's control, as the help (F1) names it.
    case P::LeftStick: return PlayerActions::tr("Left stick, pressed");
    //: A pad's control, as the help (F1) names it.
    case P::RightStick: return PlayerActions::tr("Right stick, pressed");
    case P::Up:
    case P::Down:
    case P::Left:
    //: A pad's control, as the help (F1) names it.
    //: A pad's control, as the help (F1) names it.
    case P::Right: return PlayerActions::tr("D-pad");
    case P::TiltUp:
    case P::TiltDown:
    case P::TiltLeft:
    //: A pad's control, as the help (F1) names it.
    //: A pad's control, as the help (F1) names it: the right stick tilted.
    case P::TiltRight: return PlayerActions::tr("Right stick");
    //: A pad's control, as the help (F1) names it.
    case P::LeftStickLean: return PlayerActions::tr("Left stick");
    }
    return {};
}

QString KeyList(const ActionBindings& bindings, PlayerAction action)
{
    QStringList names;
    for (QKeyCombination key : bindings.keys(action)) {
        const KeyWords words = Named(key);
        //: A tool tip's key on the keypad. %1 is the key ("7").
        names << (words.keypad ? PlayerActions::tr("%1 on the keypad").arg(words.name) : words.name);
    }
    names.removeDuplicates();
    return names.join(QStringLiteral(", "));
}

QString KeyTip(const ActionBindings& bindings, PlayerAction action)
{
    //: The tool tip of a side bar button or a way out. %1 is its keys ("L", "7 on the keypad").
    return PlayerActions::tr("Key: %1").arg(KeyList(bindings, action));
}

namespace {

// A pad's control in a line of the help, and whether the line's action
// lasts while it is held.
struct PadControl {
    PadButton button;
    bool held = false;
};

// The pad's controls of one line of the help as one name.
QString PadNames(const std::vector<PadControl>& controls)
{
    QStringList names;
    std::vector<PadButton> named;
    bool held = false;
    for (auto [button, heldDown] : controls) {
        held = held || heldDown;
        QString name = PadName(button);
        if (heldDown) {
            // A stick is pressed in, and held in.
            if (button == P::LeftStick)
                //: The help (F1): the pad's left stick pressed in and held.
                name = PlayerActions::tr("Left stick, held in");
            else if (button == P::RightStick)
                //: The help (F1): the pad's right stick pressed in and held.
                name = PlayerActions::tr("Right stick, held in");
            else
                //: The help (F1): a pad's control held down. %1 is its name ("Left trigger").
                name = PlayerActions::tr("%1, held").arg(name);
        }
        if (!names.contains(name)) {
            names << name;
            named.push_back(button);
        }
    }
    // The two of a pair as one, in words of their own: "Left, right shoulder".
    if (!held && named.size() == 2) {
        const auto pair = [&](PadButton a, PadButton b) {
            return (named[0] == a && named[1] == b) || (named[0] == b && named[1] == a);
        };
        //: The help (F1): the pad's two shoulder buttons together.
        if (pair(P::LeftShoulder, P::RightShoulder))
            return PlayerActions::tr("Left, right shoulder");
        //: The help (F1): the pad's two triggers together.
        if (pair(P::LeftTrigger, P::RightTrigger))
            return PlayerActions::tr("Left, right trigger");
    }
    // Further names go on in lower case: "Left button, top button".
    for (int i = 1; i < names.size(); ++i)
        names[i][0] = names[i][0].toLower();
    return names.join(QStringLiteral(", "));
}

// Keys as one name: the keypad's said once ("Keypad 7, 1, 9, 3").
QString KeyNames(const std::vector<KeyWords>& keys)
{
    QStringList names;
    const bool keypad = !keys.empty() && std::all_of(keys.begin(), keys.end(), [](const KeyWords& k) { return k.keypad; });
    for (const KeyWords& key : keys)
        names << (keypad || !key.keypad ? key.name : OnKeypad(key.name));
    names.removeDuplicates();
    const QString joined = names.join(QStringLiteral(", "));
    return keypad ? OnKeypad(joined) : joined;
}

// The help's lines: the rows that follow each other with the same line are
// one, their controls named together by `name`.
template <typename Controls, typename Name>
std::vector<HelpLine> helpOf(Controls controls, Name name)
{
    std::vector<HelpLine> lines;
    decltype(controls(ActionTable().front())) gathered;
    const char* help = nullptr;
    auto close = [&] {
        if (!gathered.empty())
            lines.push_back({name(gathered), QCoreApplication::translate(kContext, help)});
        gathered.clear();
    };
    for (const ActionRow& row : ActionTable()) {
        const auto mine = controls(row);
        if (mine.empty())
            continue;
        if (!help || qstrcmp(help, row.help) != 0)
            close();
        help = row.help;
        gathered.insert(gathered.end(), mine.begin(), mine.end());
    }
    close();
    return lines;
}

}  // namespace

std::vector<HelpLine> KeyHelp(const ActionBindings& bindings)
{
    return helpOf(
        [&](const ActionRow& row) {
            std::vector<KeyWords> keys;
            for (QKeyCombination key : bindings.keys(row.action)) {
                KeyWords words = Named(key);
                if (row.held)
                    //: The help (F1): a key held down. %1 is its name ("Tab").
                    words.name = PlayerActions::tr("%1, held").arg(words.name);
                keys.push_back(words);
            }
            return keys;
        },
        KeyNames);
}

std::vector<HelpLine> PadHelp(const ActionBindings& bindings)
{
    return helpOf(
        [&](const ActionRow& row) {
            std::vector<PadControl> controls;
            for (PadButton button : bindings.pad(row.action))
                controls.push_back({button, row.held});
            return controls;
        },
        PadNames);
}

}  // namespace bramble
