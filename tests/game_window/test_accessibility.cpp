#include <QtTest>
#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "core/intro_text.h"
#include "core/language.h"
#include "core/language.h"
#include "core/state_fields.h"
#include "floor/arrow_box.h"
#include "game_window/accessibility.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "interaction/actions.h"
#include "interaction/inventory.h"
#include "interaction/movement.h"
#include "interaction/saving.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "panels/conversation_log.h"
#include "panels/message_box.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "settings/preferences.h"
#include "settings/settings_window.h"
#include "speech/announcements.h"
#include "story/chapters.h"
#include "support/comforted.h"
#include "support/fake_clock.h"
#include <QLineEdit>
#include <QTreeWidget>
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "keys/click_targets.h"
#include "keys/target_focus.h"
#include "support/reader_cache.h"
#include "support/shown_game.h"
#include "support/wait.h"

using namespace bramble;

namespace {

using Match = std::function<bool(QAccessibleInterface*)>;

// Every face under `root` that shows, depth first, as a reader walks the tree.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit)
{
    if (!root || root->state().invisible)
        return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i)
        walk(root->child(i), visit);
}

QAccessibleInterface* find(QWidget* window, const Match& match)
{
    QAccessibleInterface* found = nullptr;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        if (!found && match(face))
            found = face;
    });
    return found;
}

// The faces in `window` that a reader would find with nothing to call
// them by: the window itself, and every thing to press, choose, type in or
// move, and every line of talk.
QStringList unnamed(QWidget* window)
{
    static const QSet<QAccessible::Role> mustBeNamed = {
        QAccessible::Window,   QAccessible::Dialog,       QAccessible::AlertMessage, QAccessible::Button,
        QAccessible::CheckBox, QAccessible::RadioButton,  QAccessible::EditableText, QAccessible::List,
        QAccessible::ListItem, QAccessible::ScrollBar,    QAccessible::Slider,       QAccessible::ComboBox,
        QAccessible::Notification, QAccessible::TitleBar, QAccessible::Pane, QAccessible::Document,
    };
    QStringList out;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        if (mustBeNamed.contains(face->role()) && face->text(QAccessible::Name).trimmed().isEmpty() &&
            !(face->role() == QAccessible::Notification))
            out << QStringLiteral("%1 %2").arg(qAccessibleRoleString(face->role()),
                                              face->object() ? face->object()->metaObject()->className() : "");
    });
    return out;
}

Match named(const QString& name, QAccessible::Role role = QAccessible::Button)
{
    return [=](QAccessibleInterface* face) { return face->role() == role && face->text(QAccessible::Name) == name; };
}

bool canPress(QAccessibleInterface* face)
{
    return face && face->actionInterface() &&
           face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Presses the face the reader finds, as a reader's "press" does.
bool press(QWidget* window, const Match& match)
{
    QAccessibleInterface* face = find(window, match);
    if (!canPress(face))
        return false;
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// What the two talk lines say to a reader, top line first.
QStringList talkLines(MainWindow& window)
{
    QAccessibleInterface* talk = QAccessible::queryAccessibleInterface(window.talkBox());
    return {talk->child(0)->text(QAccessible::Name), talk->child(1)->text(QAccessible::Name)};
}

// A player who hears the game through a reader and acts through it alone:
// each step is a thing to press once it shows; "..." is pressed whenever
// the talk waits. A step runs from the event loop, as a reader's call does,
// also while a conversation holds the game in its own loop.
class ReaderPlayer : public QObject {
public:
    QStringList heard;  // every line the talk box showed, as a reader read it
    ReaderPlayer(MainWindow& window, QList<Match> steps) : window_(window), steps_(std::move(steps))
    {
        connect(window.talkBox(), &TalkBox::lineShown, this, [this](int slot) {
            const QString line = talkLines(window_).at(slot);
            if (!line.isEmpty())
                heard << line;
        });
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (press(&window_, named(QStringLiteral("Go on"))))
                return;
            if (!steps_.isEmpty() && press(&window_, steps_.first()))
                steps_.removeFirst();
        });
        timer_.start(10);
    }
    bool done() const { return steps_.isEmpty(); }

private:
    MainWindow& window_;
    QList<Match> steps_;
    QTimer timer_;
};

// Every announcement made while it lives, in its words, as a reader
// hears them one by one.
class Announced : public QObject {
public:
    QStringList words;
    Announced()
    {
        connect(Announcements::instance(), &Announcements::made, this, [this](const QString& w) { words << w; });
    }
};

// The face's one line of the notification role that says `words`.
QAccessibleInterface* notificationSaying(QAccessibleInterface* face, const QString& words)
{
    for (int i = 0; face && i < face->childCount(); ++i)
        if (QAccessibleInterface* c = face->child(i);
            c && c->role() == QAccessible::Notification && c->text(QAccessible::Name) == words && !c->state().invisible)
            return c;
    return nullptr;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallAccessibility(); }

    // The first puzzle by a reader's presses alone: Interact, the toilet,
    // and "..." until the player lands in the haystack meadow with the
    // needle; the lines are read from the talk lines' faces as they come.
    void firstPuzzleByPressesAlone()
    {
        ShownGame game;
        game.state[Item::Needle] = kNotFound;
        game.state.PlayerName = QStringLiteral("Robin");
        QVERIFY(game.show());
        QCOMPARE(find(&game.window, [](QAccessibleInterface* f) { return f->role() == QAccessible::Pane; })
                     ->text(QAccessible::Name),
                 QStringLiteral("The bathroom"));
        // The bathroom has no way out but the one the puzzle finds.
        QVERIFY(find(&game.window, named(QStringLiteral("No way out up-right"), QAccessible::Graphic)));
        ReaderPlayer player(game.window, {named(QStringLiteral("Interact")), named(QStringLiteral("toilet"))});
        WAIT_VERIFY(player.done());
        WAIT_COMPARE(game.state[Item::Needle], kCarried);
        WAIT_VERIFY(!game.window.stage().sceneRunning());
        QCOMPARE(game.state.CurrentRoom, Index(Room::HaystackMeadow));
        QVERIFY(find(&game.window, named(QStringLiteral("The haystack meadow"), QAccessible::Pane)));
        QVERIFY2(player.heard.contains(QStringLiteral("Robin: Hang on,  there's something funny about this toilet.")),
                 qPrintable(player.heard.join(QLatin1Char('\n'))));
        QCOMPARE(talkLines(game.window).last(), QStringLiteral("Pelwin: There you go,  one needle.   It might come in handy."));
        // The needle's slot is there to press once the inventory shows it.
        RefreshInventory(game.window.session());
        QVERIFY(canPress(find(&game.window, named(QStringLiteral("needle")))));
    }

    // A reader that keeps the tree and changes it only from what it is
    // told sees the window as it is after each change: a new room's props
    // and tiles (the same places, new names), its ways out and blocked
    // ways, an object come into the inventory, an action or an object
    // chosen, the keyboard's focus moved.
    void aCachingReaderKeepsUp()
    {
        QFETCH(QString, change);
        QFETCH(QString, told);
        ReaderCache reader;
        ShownGame game(QSize(1000, 700), [](GameState& state) { state[Item::Thermometer] = kCarried; });
        reader.read(&game.window);
        QVERIFY2(reader.stale().isEmpty(), qPrintable(reader.stale().join('\n')));
        Session& session = game.window.session();
        if (change == QLatin1String("room"))
            LoadRoom(session, Index(Room::HaystackMeadow));
        else if (change == QLatin1String("item")) {
            game.state[Item::Banana] = kCarried;
            RefreshInventory(session);
        } else if (change == QLatin1String("action"))
            game.window.act(PlayerAction::Take);
        else if (change == QLatin1String("object"))
            SelectItem(session, Index(Item::Thermometer));
        else
            game.window.act(PlayerAction::FocusDown);
        WAIT_VERIFY2(reader.told.contains(told), qPrintable(reader.told.join('\n')));
        WAIT_VERIFY2(reader.stale().isEmpty(), qPrintable(reader.stale().join('\n')));
        // The current object is the one thing in the inventory checked.
        QAccessibleInterface* column = QAccessible::queryAccessibleInterface(game.window.sideBar()->slotArea());
        for (int i = 0; i < column->childCount(); ++i)
            QCOMPARE(bool(column->child(i)->state().checked),
                     change == QLatin1String("object") && column->child(i)->text(QAccessible::Name) == "thermometer");
    }
    void aCachingReaderKeepsUp_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("told");  // one of the things told
        QTest::newRow("a room change") << "room" << "name: Button 'haystack'";
        QTest::newRow("an object comes") << "item" << "created: Button 'banana'";
        QTest::newRow("an action chosen") << "action" << "state: Button 'Take'";
        QTest::newRow("an object chosen") << "object" << "state: Button 'thermometer'";
        QTest::newRow("the focus moves") << "focus" << "focus: Button 'Look'";
    }

    // The action chosen is the one action button down: checked and
    // pressed, the others not; the choice is told as it is made, with the
    // object in hand when Use takes one.
    void theChosenActionIsHeard()
    {
        QFETCH(PlayerAction, key);
        QFETCH(QString, chosen);
        QFETCH(QString, notice);
        ReaderCache reader;
        ShownGame game(QSize(1000, 700), [](GameState& state) { state[Item::Thermometer] = kCarried; });
        reader.read(&game.window);
        SelectItem(game.window.session(), Index(Item::Thermometer));
        WAIT_VERIFY(reader.told.contains(QStringLiteral("name: Notification 'Current object: thermometer'")));
        reader.told.clear();
        game.window.act(key);
        WAIT_VERIFY2(reader.told.contains(QStringLiteral("name: Notification '%1'").arg(notice)),
                     qPrintable(reader.told.join('\n')));
        QVERIFY(reader.told.contains(QStringLiteral("state: Button '%1'").arg(chosen)));
        for (const char* verb : {"Look", "Take", "Interact", "Use"}) {
            QAccessibleInterface* button = find(&game.window, named(QString::fromLatin1(verb)));
            QVERIFY(button && button->state().checkable);
            QCOMPARE(bool(button->state().checked), chosen == QLatin1String(verb));
            QCOMPARE(bool(button->state().pressed), chosen == QLatin1String(verb));
        }
        QVERIFY2(reader.stale().isEmpty(), qPrintable(reader.stale().join('\n')));
    }
    void theChosenActionIsHeard_data()
    {
        QTest::addColumn<PlayerAction>("key");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("notice");
        QTest::newRow("L") << PlayerAction::Look << "Look" << "Action: Look";
        QTest::newRow("T") << PlayerAction::Take << "Take" << "Action: Take";
        QTest::newRow("I") << PlayerAction::Interact << "Interact" << "Action: Interact";
        QTest::newRow("U") << PlayerAction::Use << "Use" << "Action: Use";
    }

    // The inventory holds what is carried and nothing more: not the things
    // still to be found, nor a slot with no name.
    void theInventoryHoldsWhatIsCarried()
    {
        ShownGame game(QSize(1000, 700), [](GameState& state) {
            state[Item::Thermometer] = kCarried;
            state[Item::Banana] = kCarried;
        });
        QAccessibleInterface* column = QAccessible::queryAccessibleInterface(game.window.sideBar()->slotArea());
        QStringList names;
        for (int i = 0; i < column->childCount(); ++i)
            names << column->child(i)->text(QAccessible::Name);
        names.sort();
        QCOMPARE(names, QStringList({"banana", "needle", "thermometer"}));
    }

    // A reader hears each thing once and as what it is: New Game's question
    // names its field and is no second copy of it; the languages are radio
    // buttons, one chosen; the list of keys is named.
    void eachThingHeardOnceAsWhatItIs()
    {
        QFETCH(QString, window);
        if (window == QLatin1String("New Game")) {
            NewGameDialog dialog;
            dialog.show();
            QVERIFY(Exposed(&dialog));
            QAccessibleInterface* field = find(&dialog, [](QAccessibleInterface* f) { return f->role() == QAccessible::EditableText; });
            QVERIFY(field);
            const QString question = field->text(QAccessible::Name);
            QVERIFY(!question.isEmpty());
            int heard = 0;
            walk(QAccessible::queryAccessibleInterface(&dialog), [&](QAccessibleInterface* face) {
                heard += face->text(QAccessible::Name) == question;
            });
            QCOMPARE(heard, 1);
        } else {
            Preferences choices{QString()};
            SettingsWindow settings(choices, nullptr);
            settings.show();
            QVERIFY(Exposed(&settings));
            if (window == QLatin1String("the settings' languages")) {
                int chosen = 0;
                for (QPushButton* button : settings.languages()) {
                    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
                    QCOMPARE(face->role(), QAccessible::RadioButton);
                    QVERIFY(!face->text(QAccessible::Name).isEmpty());
                    chosen += face->state().checked;
                }
                QCOMPARE(chosen, 1);
                // A toggle chooses another, and the one chosen before is not.
                QAccessibleInterface* last = QAccessible::queryAccessibleInterface(settings.languages().back());
                last->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                QVERIFY(last->state().checked);
                QCOMPARE(choices.language(), Languages().back());
                QVERIFY(!QAccessible::queryAccessibleInterface(settings.languages().front())->state().checked);
            } else {
                QAccessibleInterface* keys = QAccessible::queryAccessibleInterface(settings.findChild<QTreeWidget*>());
                QVERIFY(keys);
                QVERIFY(!keys->text(QAccessible::Name).isEmpty());
            }
        }
    }
    void eachThingHeardOnceAsWhatItIs_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("New Game's question") << "New Game";
        QTest::newRow("the settings' languages") << "the settings' languages";
        QTest::newRow("the settings' key list") << "the settings' key list";
    }

    // The keyboard's focus is where a reader hears it: the face of each
    // thing it comes to says it is focused, and only that one; on the floor
    // too, where the faces are parts of the floor's.
    void focusIsHeard()
    {
        QFETCH(PlayerAction, step);
        ShownGame game(QSize(1000, 700), [](GameState& state) { state.CurrentRoom = Index(Room::HaystackMeadow); });
        QStringList focusedNames;
        for (int i = 0; i < 2; ++i) {
            game.window.act(step);
            QVERIFY(game.window.targetFocus()->shown());
            // The window itself has the keys, as it always had.
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&game.window);
            QList<QAccessibleInterface*> focused;
            walk(window, [&](QAccessibleInterface* face) {
                if (face != window && face->state().focused)
                    focused << face;
            });
            QCOMPARE(focused.size(), 1);
            QCOMPARE(focused.first()->text(QAccessible::Name), game.window.targetFocus()->name());
            focusedNames << focused.first()->text(QAccessible::Name);
        }
        QVERIFY(focusedNames[0] != focusedNames[1]);
    }
    void focusIsHeard_data()
    {
        QTest::addColumn<PlayerAction>("step");
        QTest::newRow("things") << PlayerAction::FocusDown;
        QTest::newRow("the floor") << PlayerAction::FloorDown;
    }

    // Everything a click can reach in the main window has a face of its
    // own: named as the keyboard's focus names it, where it stands, with a
    // press; nothing a reader finds to press is out of a click's reach.
    void everyClickableThingHasAFace()
    {
        QFETCH(QString, setup);
        ShownGame game(QSize(1000, 700), [&](GameState& state) {
            for (const QString& pair : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY(Apply(state, SettingOf(pair)));
        });
        QFETCH(bool, talking);
        if (talking)
            game.window.stage().BeginWait();
        const QList<ClickTarget> targets = ClickTargets(&game.window);
        QVERIFY(!targets.isEmpty());
        QList<QAccessibleInterface*> pressable;
        walk(QAccessible::queryAccessibleInterface(&game.window), [&](QAccessibleInterface* face) {
            if (canPress(face))
                pressable << face;
        });
        for (const ClickTarget& target : targets) {
            const QString name = TargetName(target);
            const bool faced = std::any_of(pressable.begin(), pressable.end(), [&](QAccessibleInterface* face) {
                return face->text(QAccessible::Name) == name && face->rect().contains(target.at);
            });
            QVERIFY2(faced, qPrintable(QStringLiteral("no face for ") + name));
        }
        for (QAccessibleInterface* face : pressable) {
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), "a thing to press with no name");
            const bool reached = std::any_of(targets.begin(), targets.end(), [&](const ClickTarget& t) {
                return TargetName(t) == name && face->rect().contains(t.at);
            });
            QVERIFY2(reached, qPrintable(QStringLiteral("nothing to click at ") + name));
        }
        if (talking)
            game.window.stage().EndWait(PointerStyle::Custom);
    }
    void everyClickableThingHasAFace_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("talking");
        QTest::newRow("the bathroom") << "room=0" << false;
        QTest::newRow("the kitchen, much carried") << "room=7 P1=1 P2=1 P3=1 P7=1 P10=1" << false;
        QTest::newRow("a conversation waits") << "room=1" << true;
    }

    // A press does what a click there does: on a prop and a floor tile
    // with an action chosen, on a way out, an inventory slot and an action
    // button.
    void pressClicks()
    {
        QFETCH(QString, name);
        QFETCH(int, action);
        QFETCH(QString, field);
        QFETCH(int, value);
        ShownGame game(QSize(1000, 700), [](GameState& state) {
            state.CurrentRoom = Index(Room::HaystackMeadow);
            state[Item::Thermometer] = kCarried;
        });
        if (action >= 0)
            ChooseAction(game.window.session(), action);
        const QStringList before = talkLines(game.window);
        QVERIFY(press(&game.window, [&](QAccessibleInterface* face) {
            return face->role() == QAccessible::Button && face->text(QAccessible::Name).startsWith(name);
        }));
        if (field == QLatin1String("said"))
            WAIT_VERIFY(talkLines(game.window) != before && talkLines(game.window).last().startsWith("Pelwin: "));
        else if (field == QLatin1String("room"))
            WAIT_COMPARE(int(game.state.CurrentRoom), value);
        else if (field == QLatin1String("selected"))
            WAIT_COMPARE(int(game.state.SelectedItem), value);
        else
            WAIT_COMPARE(int(game.state.CurrentAction), value);
    }
    void pressClicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("action");  // chosen first, by its side bar index
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("a prop, looked at") << "haystack" << 0 << "said" << 0;
        QTest::newRow("a floor tile, looked at") << "grass, row 2" << 0 << "said" << 0;
        QTest::newRow("a way out") << "Way out up-right" << -1 << "room" << Index(Room::GnomeGarden);
        QTest::newRow("an inventory slot") << "thermometer" << -1 << "selected" << Index(Item::Thermometer);
        QTest::newRow("an action button") << "Take" << -1 << "action" << int(kTake);
    }

    // Every window, box and panel names itself and everything in it that
    // can be pressed, chosen, typed in or moved, in every language.
    void everyWindowIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QVERIFY(UseLanguage(language));
        const auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        QTemporaryDir saves;
        QStringList missing;
        auto check = [&](QWidget* w) {
            QVERIFY(w && Exposed(w));
            missing << unnamed(w);
        };
        if (window == QLatin1String("title menu")) {
            GameState state;
            FakeClock clock;
            Random random(1);
            TitleMenu menu(state, clock, random);
            menu.show();
            check(&menu);
        } else if (window == QLatin1String("New Game")) {
            NewGameDialog dialog;
            dialog.show();
            check(&dialog);
        } else if (window == QLatin1String("Load Game")) {
            StoryState saved;
            saved.PlayerName = QStringLiteral("Robin");
            QVERIFY(WriteSaveFile(saves.path(), saved, nullptr));
            LoadDialog dialog(saves.path());
            dialog.show();
            WAIT_COMPARE(dialog.fileList()->count(), 1);
            check(&dialog);
        } else if (window == QLatin1String("a message box")) {
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                check(box);
                if (box)
                    box->close();
            });
            AskBox(nullptr, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo);
        } else if (window == QLatin1String("the settings")) {
            Preferences choices{QString()};
            SettingsWindow settings(choices, nullptr);
            settings.show();
            check(&settings);
        } else if (window == QLatin1String("the dream")) {
            IntroScene dream(QStringLiteral("Robin"), 1);
            dream.show();
            check(&dream);
        } else if (window == QLatin1String("the about box")) {
            AboutBox about;
            about.show();
            check(&about);
        } else {
            ShownGame game(QSize(1000, 700), [](GameState&) {});
            if (window == QLatin1String("the main window, its help shown"))
                game.window.act(PlayerAction::Help);
            check(&game.window);
            if (window == QLatin1String("the log")) {
                game.window.act(PlayerAction::Log);
                check(game.window.log());
            } else if (window == QLatin1String("the hint book")) {
                game.window.act(PlayerAction::HintBook);
                check(game.window.hints()->book());
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
    void everyWindowIsNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString& language : Languages())
            for (const char* window : {"title menu", "New Game", "Load Game", "a message box", "the settings", "the dream",
                                       "the about box", "the main window, its help shown", "the log", "the hint book"})
                QTest::addRow("%s, %s", qPrintable(language), window) << language << QString::fromLatin1(window);
    }

    // The title's words are three buttons: a press chooses one, and the word
    // the keys light is the one a reader hears as focused. Each is heard
    // with the key that chooses it in the language played.
    void titleWordsAreButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("English") << "en" << QStringList{"New Game", "Load Game", "Quit"} << QStringList{"N", "L", "Q"};
        QTest::newRow("French") << "fr" << QStringList{"Nouvelle partie", "Charger", "Quitter"} << QStringList{"N", "C", "Q"};
        QTest::newRow("German") << "de" << QStringList{"Neues Spiel", "Spiel laden", "Beenden"} << QStringList{"N", "L", "B"};
        QTest::newRow("Spanish") << "es" << QStringList{"Nueva partida", "Cargar partida", "Salir"}
                                 << QStringList{"N", "C", "S"};
    }
    void titleWordsAreButtons()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        QFETCH(QStringList, keys);
        QVERIFY(UseLanguage(language));
        const auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        GameState state;
        FakeClock clock;
        Random random(1);
        TitleMenu menu(state, clock, random);
        menu.show();
        QVERIFY(Exposed(&menu));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&menu);
        QCOMPARE(face->childCount(), 3);
        QStringList heard, told;
        for (int i = 0; i < 3; ++i) {
            heard << face->child(i)->text(QAccessible::Name);
            // The key that chooses it, told beside its name.
            told << face->child(i)->text(QAccessible::Accelerator);
            QCOMPARE(face->child(i)->actionInterface()->keyBindingsForAction(
                         QAccessibleActionInterface::pressAction()),
                     QStringList{told.last()});
            QCOMPARE(face->child(i)->role(), QAccessible::Button);
            QVERIFY(canPress(face->child(i)));
            QVERIFY(QRect(menu.mapToGlobal(menu.word(i).place.topLeft()), menu.word(i).place.size())
                        .contains(face->child(i)->rect().center()));
        }
        QCOMPARE(heard, words);
        QCOMPARE(told, keys);
        QVERIFY(face->child(0)->state().focused);
        QTest::keyClick(&menu, Qt::Key_Down);
        QVERIFY(!face->child(0)->state().focused);
        QVERIFY(face->child(1)->state().focused);
        QSignalSpy load(&menu, &TitleMenu::loadGameRequested);
        face->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        WAIT_COMPARE(load.count(), 1);
    }

    // What the splash and the cards show in words reaches a reader as the
    // text of their window, each line told once as it appears: the card's
    // captions as words (never "P a r t   I", spelled out), then the way on
    // once it shows, which is the window's description from the start. The
    // card's window is named for the card, and its press goes on as Esc.
    void theCardsAreHeard_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("calm");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("lines");
        const QString hint = StartupScene::hintText();
        QTest::newRow("the splash") << 0 << false << "Pelwin Maskel's Bramblecap - Episode I: Copperknot"
                                    << QStringList{hint};
        QTest::newRow("Part I") << 1 << false << "Part I: Not Really Down The S-Bend"
                                << QStringList{"Part one. Not Really Down The S-Bend", hint};
        // Calm, the way on shows after six seconds of the real clock: the
        // press comes before.
        QTest::newRow("Part IV, calm") << 4 << true << "Part IV: There's No Toilet Like Your Own"
                                       << QStringList{"Part four. There's No Toilet Like Your Own"};
    }
    void theCardsAreHeard()
    {
        QFETCH(int, part);
        QFETCH(bool, calm);
        QFETCH(QString, window);
        QFETCH(QStringList, lines);
        const Comforted comfort(calm ? Calm() : Comfort());
        FakeClock clock;
        Random random(1);
        StartupScene scene(clock, random);
        Announced ear;
        QStringList heardAtPress;
        QString failed;
        QTimer reader;
        connect(&reader, &QTimer::timeout, &scene, [&] {
            if (!scene.isVisible() || !heardAtPress.isEmpty())
                return;
            clock.now += 200;  // the player sits still
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&scene);
            if (ear.words.size() < lines.size() || !face->actionInterface())
                return;
            heardAtPress = ear.words;
            if (face->text(QAccessible::Name) != window)
                failed = QStringLiteral("named ") + face->text(QAccessible::Name);
            else if (face->text(QAccessible::Description) != StartupScene::hintText())
                failed = QStringLiteral("described as ") + face->text(QAccessible::Description);
            for (const QString& line : lines)
                if (!notificationSaying(face, line))
                    failed = QStringLiteral("no line saying ") + line;
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        });
        reader.start(5);
        QTimer::singleShot(WaitMs(), &scene, &StartupScene::abandon);
        QVERIFY2(scene.play(part), "the press did not go on");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(heardAtPress, lines);
    }

    // The dream's captions, each told once as it comes, in the player's
    // words; the window's press does what Esc does (calm, the next
    // caption).
    void theDreamIsHeard()
    {
        const Comforted calm(Calm());
        IntroScene dream(QStringLiteral("Wren"), 1);
        Announced ear;
        dream.start();
        QVERIFY(Exposed(&dream));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&dream);
        QStringList captions;
        for (int step = 0; step < kIntroCaptions; ++step) {
            captions << IntroCaption(step, QStringLiteral("Wren"), 1);
            QVERIFY2(notificationSaying(face, captions.last()), qPrintable(captions.last()));
            QCOMPARE(ear.words, captions);
            QVERIFY(face->actionInterface());
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            WAIT_VERIFY(!notificationSaying(face, captions.last()));
        }
        QCOMPARE(ear.words, captions);
    }

    // The credits, whole, told once as they open.
    void theCreditsAreHeard()
    {
        AboutBox about;
        Announced ear;
        about.show();
        QVERIFY(Exposed(&about));
        const QStringList announced = ear.words;
        QCOMPARE(announced.size(), 1);
        const QStringList lines = announced[0].split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("by Pelwin Maskel"));
        QVERIFY(lines.contains(QStringLiteral("Big thanks go out to...")));
        QVERIFY(notificationSaying(QAccessible::queryAccessibleInterface(&about), announced[0]));
    }

    // Each new talk line is one announcement, with its speaker, in order:
    // the welcome, said as the game opens, once the window shows, and so
    // any line said while it is hidden; the same words said again are a new
    // line, and told; a cleared line, a repaint, a new size or scale and a
    // language chosen tell nothing again.
    void eachTalkLineIsToldOnce()
    {
        Announced ear;
        ShownGame game;
        QVERIFY(game.show());
        QAccessibleInterface* talk = QAccessible::queryAccessibleInterface(game.window.talkBox());
        QVERIFY(talk);
        const QString welcome = talk->child(1)->text(QAccessible::Name);
        QVERIFY2(welcome.startsWith(QStringLiteral("Pelwin: Welcome")), qPrintable(welcome));
        QVERIFY(WaitFor([&] { return !ear.words.isEmpty(); }));
        WindowStage& stage = game.window.stage();
        NarratorLine(stage, QStringLiteral("Jump in!"));
        stage.Say(0, QStringLiteral("Hello?"), Speaker::Player, QStringLiteral("Wren"), kPlayerColour);
        stage.Say(1, QStringLiteral("Ribbit."), Speaker::Frog1, QStringLiteral("Frog #1"), ColourOf(Speaker::Frog1));
        NarratorLine(stage, QStringLiteral("Jump in!"));
        const QStringList lines{welcome, "Pelwin: Jump in!", "Wren: Hello?", "Frog #1: Ribbit.", "Pelwin: Jump in!"};
        QCOMPARE(ear.words, lines);
        game.window.talkBox()->repaint();
        game.window.resize(1200, 800);
        QVERIFY(WaitFor([&] { return game.window.talkBox()->width() > 900; }));
        game.window.act(PlayerAction::ScaleToFit);
        QVERIFY(UseLanguage(QStringLiteral("fr")));
        QVERIFY(UseLanguage(QStringLiteral("en")));
        QCoreApplication::processEvents();
        QCOMPARE(ear.words, lines);
        // What the reader finds in the box is what it was told last.
        QCOMPARE(talk->child(1)->text(QAccessible::Name), QStringLiteral("Pelwin: Jump in!"));
        // Said behind a card, the window hidden: told as it shows, once.
        game.window.hide();
        NarratorLine(stage, QStringLiteral("Behind the card."));
        QCOMPARE(ear.words, lines);
        game.window.show();
        QVERIFY(Exposed(&game.window));
        QCoreApplication::processEvents();
        QCOMPARE(ear.words, lines + QStringList{"Pelwin: Behind the card."});
    }

    // A speaker's name and their line come to a reader and to the log as
    // typed, whatever marks the name or the line holds: a name of "%1 %2"
    // is no placeholder of the words around it.
    void aSpeakerAndTheirLineAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("a name") << "Bob" << "Hello there.";
        QTest::newRow("a name of placeholders") << "%1 %2" << "Hello there.";
        QTest::newRow("a line of placeholders") << "Bob" << "%2 and %1, 100 %";
        QTest::newRow("both") << "%2%1" << "%1: %2";
    }
    void aSpeakerAndTheirLineAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        ShownGame game;
        game.window.talkBox()->say(1, said, name, 0x00FFFFFF);
        QAccessibleInterface* talk = QAccessible::queryAccessibleInterface(game.window.talkBox());
        QCOMPARE(talk->child(1)->text(QAccessible::Name), name + QStringLiteral(": ") + said);
        ConversationLog* log = game.window.log();
        log->add(said, name, 0x00FFFFFF);
        QCOMPARE(log->lines().last(), name + QStringLiteral(": ") + said);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
