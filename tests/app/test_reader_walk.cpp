#include <QtTest>
#include <QAccessible>
#include <QTemporaryDir>
#include <functional>

#include "app/game_app.h"
#include "floor/floor_view.h"
#include "game_window/accessibility.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "keys/click_targets.h"
#include "menus/new_game_dialog.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/play_tool.h"
#include "support/reader_cache.h"
#include "support/wait.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

using Match = std::function<bool(QAccessibleInterface*)>;

// The first face under `root` that shows and matches, depth first, as a
// reader looks through a window.
QAccessibleInterface* findFace(QAccessibleInterface* root, const Match& match)
{
    if (!root || root->state().invisible)
        return nullptr;
    if (match(root))
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = findFace(root->child(i), match))
            return found;
    return nullptr;
}

Match named(const QString& name, QAccessible::Role role = QAccessible::Button)
{
    return [=](QAccessibleInterface* face) { return face->role() == role && face->text(QAccessible::Name) == name; };
}

Match startsWith(const QString& name)
{
    return [=](QAccessibleInterface* face) {
        return face->role() == QAccessible::Button && face->text(QAccessible::Name).startsWith(name);
    };
}

}  // namespace

// The whole game through a screen reader's eyes and hands, from the splash
// to the credits: every window found, named and acted on through its
// accessible faces alone (names, roles, states, actions, text), with a
// reader beside that keeps the tree from what it is told, as the desktop's
// readers do. Before every step the reader's tree must be the window as it
// is: a name, a state or a child it was never told of fails the walk,
// naming it.
//
// The splash, the dream, the cards and the credits are passed by the press
// each gives a reader, as every other step is taken.
class TestReaderWalk : public QObject {
    Q_OBJECT
private slots:
    void fromTheTitleToTheCredits()
    {
        play::Walkthrough walk(QStringLiteral(BRAMBLE_WALKTHROUGH));
        QVERIFY(!walk.lines.isEmpty());
        const QString& line = walk.line;
        const int& next = walk.next;

        InstallAccessibility();
        ReaderCache reader;
        QTemporaryDir saves;
        FakeClock clock;
        clock.startOfDay = 40000;
        GameApp app(clock, saves.path());
        GameState& state = app.state();

        int presses = 0, staleLooks = 0;
        bool pending = false, creditsClosed = false;
        QString failed, last = QStringLiteral("the start");
        QStringList stale;
        QTimer player;
        // A box answered: its button clicks a moment after the press, as a
        // click shows; nothing more is pressed in it meanwhile.
        QPointer<QWidget> answered;

        // A reader's action, from the event loop, outside the player's own
        // tick: a step that begins a wait would hold the tick up.
        auto act = [&](QAccessibleInterface* face, const QString& action = QAccessibleActionInterface::pressAction()) {
            ++presses;
            pending = true;
            last = QStringLiteral("%1 on %2").arg(action, ReaderCache::describe(face));
            QTimer::singleShot(0, &player, [&player, &pending, &failed, &last, id = QAccessible::uniqueId(face), action] {
                QAccessibleInterface* f = QAccessible::accessibleInterface(id);
                if (!f || !f->isValid() || !f->actionInterface() || !f->actionInterface()->actionNames().contains(action))
                    failed = QStringLiteral("no %1").arg(last);
                else
                    f->actionInterface()->doAction(action);
                // A press on the game's things clicks on the next turn of the
                // event loop, as a reader's call returns at once: the next
                // step waits for that click.
                QTimer::singleShot(0, &player, [&pending] { pending = false; });
            });
            return true;
        };
        auto press = [&](QWidget* window, const Match& match, const QString& what) {
            if (QAccessibleInterface* face = findFace(QAccessible::queryAccessibleInterface(window), match))
                return act(face);
            failed = QStringLiteral("line %1: no %2 to press").arg(next).arg(what);
            return false;
        };
        // The splash, the dream, a card and the credits go on by their own
        // press, as a reader gives it.
        // A scene may also end by itself before the press comes (a card's
        // time runs out on a busy machine): then there is nothing to press.
        auto goOn = [&](QWidget* window) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
            ++presses;
            pending = true;
            last = QStringLiteral("Press on %1").arg(ReaderCache::describe(face));
            QTimer::singleShot(0, &player, [&player, &pending, &failed, &last, id = QAccessible::uniqueId(face),
                                            scene = QPointer<QWidget>(window)] {
                QAccessibleInterface* f = scene && scene->isVisible() ? QAccessible::accessibleInterface(id) : nullptr;
                if (f && f->isValid()) {
                    const QString press = QAccessibleActionInterface::pressAction();
                    if (!f->actionInterface() || !f->actionInterface()->actionNames().contains(press))
                        failed = QStringLiteral("no %1").arg(last);
                    else
                        f->actionInterface()->doAction(press);
                }
                QTimer::singleShot(0, &player, [&pending] { pending = false; });
            });
        };

        // One walkthrough line; false once it needs no more steps.
        auto playLine = [&](MainWindow* main) {
            const QString command = play::Command(line);
            const QStringList args = line.section(QLatin1Char('#'), 0, 0).simplified().split(QLatin1Char(' ')).mid(1);
            static const QHash<QString, QString> verbs = {
                {"look", "Look"}, {"take", "Take"}, {"interact", "Interact"}, {"use", "Use"}};
            if (command == QLatin1String("continue"))
                return press(main, named(QStringLiteral("Go on")), QStringLiteral("Go on")), false;
            if (verbs.contains(command))
                return press(main, named(verbs[command]), verbs[command]), false;
            if (command == QLatin1String("select")) {
                const int item = args.value(0).toInt();
                if (state.SelectedItem == item)
                    return false;
                QAccessibleInterface* root = QAccessible::queryAccessibleInterface(main);
                QAccessibleInterface* column =
                    QAccessible::queryAccessibleInterface(main->sideBar()->slotArea());
                QAccessibleInterface* slot = nullptr;
                for (int i = 0; i < column->childCount() && !slot; ++i)
                    if (column->child(i)->text(QAccessible::Name) == ItemLabel(item))
                        slot = column->child(i);
                if (!slot)
                    return true;  // not shown yet: the inventory shows what is carried on its next tick
                if (!slot->state().invisible)
                    return act(slot), false;
                // Scrolled out of the column: the inventory's scroll bar, moved as a reader moves it.
                QAccessibleInterface* bar = findFace(root, named(QStringLiteral("Scroll the inventory"), QAccessible::ScrollBar));
                if (!bar || !bar->valueInterface())
                    return failed = QStringLiteral("line %1: no scroll bar for the inventory").arg(next), false;
                const int step = slot->rect().top() < column->rect().top() ? -10 : 10;
                const int value = bar->valueInterface()->currentValue().toInt() + step;
                bar->valueInterface()->setCurrentValue(std::clamp(value, bar->valueInterface()->minimumValue().toInt(),
                                                                  bar->valueInterface()->maximumValue().toInt()));
                return true;
            }
            if (command == QLatin1String("move")) {
                static const QStringList ways = {"upleft", "downleft", "upright", "downright"};
                const QString way = QStringLiteral("Way out ") + WayWord(int(ways.indexOf(args.value(0))));
                return press(main, startsWith(way), way), false;
            }
            if (command == QLatin1String("prop")) {
                const int kind = walk.propKind(Index(Kind::GnomeRed), state.GnomeCode);
                // By its name, the one that stands where the walkthrough's
                // prop does: alike things are named for their place too.
                const RoomView& room = main->floor()->room();
                QPoint at;
                for (const ClickTarget& t : ClickTargets(main))
                    if (t.widget == main->floor() && t.part >= 0 && t.part < room.propCount && room.kindOf(t.part) == kind)
                        at = t.at;
                const QString name = KindLabel(kind);
                return press(main->floor(), [&](QAccessibleInterface* face) {
                    return startsWith(name)(face) && face->rect().contains(at);
                }, name), false;
            }
            return false;  // the tool's own lines: the state, hints, the clock
        };

        connect(&player, &QTimer::timeout, &app, [&] {
            if (pending || !failed.isEmpty())
                return;
            QWidget* window = app.padControl().windowInCharge();
            if (!window || !window->isVisible() || window == answered)
                return;
            // The reader's tree is the game's before any step: a change told
            // late clears within a few turns of the event loop; one never
            // told stays, and fails the walk.
            const QStringList now = reader.stale();
            if (!now.isEmpty()) {
                staleLooks = now == stale ? staleLooks + 1 : 0;
                stale = now;
                if (staleLooks > 100)
                    failed = QStringLiteral("after %1, the reader's tree is stale:\n%2").arg(last, now.join(QLatin1Char('\n')));
                return;
            }
            stale.clear();
            if (ScenePlaying() == window || (app.intro() && app.intro()->running() && window == app.intro()))
                return goOn(window);
            if (app.aboutBox() && window == app.aboutBox()) {
                creditsClosed = true;
                return goOn(window);
            }
            if (app.titleMenu() && window == app.titleMenu())
                return void(press(window, named(QStringLiteral("New Game")), QStringLiteral("New Game")));
            if (qobject_cast<NewGameDialog*>(window)) {
                QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
                QAccessibleInterface* field = findFace(root, [](QAccessibleInterface* f) { return f->role() == QAccessible::EditableText; });
                if (!field || !field->editableTextInterface() || !field->textInterface())
                    return void(failed = QStringLiteral("New Game has no field to type in"));
                if (field->textInterface()->characterCount() == 0) {
                    field->editableTextInterface()->insertText(0, QStringLiteral("Robin"));
                    return;
                }
                QAccessibleInterface* male = findFace(root, named(QStringLiteral("Male"), QAccessible::RadioButton));
                if (!male)
                    return void(failed = QStringLiteral("New Game has no Male to choose"));
                if (!male->state().checked)
                    return void(act(male, QAccessibleActionInterface::toggleAction()));
                answered = window;
                return void(press(window, startsWith(QStringLiteral("Just get on with it")), QStringLiteral("the way on")));
            }
            if (QApplication::activeModalWidget()) {  // the walkthrough's one notice
                answered = window;
                return void(press(window, named(QStringLiteral("OK")), QStringLiteral("OK")));
            }
            auto* main = qobject_cast<MainWindow*>(window);
            if (!main || main->stage().scene())
                return;
            walk.play(main->stage().waiting(), [&] { return playLine(main); },
                      [&] { return pending || !failed.isEmpty(); });
        });
        player.start(2);
        app.start();
        WAIT_VERIFY2_WITHIN((creditsClosed && !app.aboutBox()->isVisible()) || !failed.isEmpty(),
                     qPrintable(QStringLiteral("line %1 (%2), last step %3; stale: %4").arg(next).arg(line, last, stale.join(QLatin1Char(10)))), 120000);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(state.PlayerName, QStringLiteral("Robin"));
        QVERIFY2(walk.stepLeft().isEmpty(), qPrintable(walk.stepLeft()));
        qInfo("The game from its title to its credits by a reader's actions: %d steps, %lld things told",
              presses, qlonglong(reader.told.size()));
    }
};

QTEST_MAIN(TestReaderWalk)
#include "test_reader_walk.moc"
