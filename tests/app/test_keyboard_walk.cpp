#include <QtTest>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/game_app.h"
#include "core/names.h"
#include "drawing/picture_button.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "interaction/inventory.h"
#include "keys/click_targets.h"
#include "keys/target_focus.h"
#include "menus/new_game_dialog.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/focus_walk.h"
#include "support/play_tool.h"
#include "support/wait.h"
#include "world/catalogue.h"

using namespace bramble;

// The whole game with the keyboard and nothing else, from the splash to
// the credits: the title menu, New Game with a name typed and a gender
// chosen, the dream, the cards, and the walkthrough's every click made by
// moving the focus with the arrows and pressing Enter. Each key goes where
// a keyboard's would, to the window in charge, and only once the screen
// shows what it is for.
class TestKeyboardWalk : public QObject {
    Q_OBJECT
private slots:
    void fromTheTitleToTheCredits()
    {
        play::Walkthrough walk(QStringLiteral(BRAMBLE_WALKTHROUGH));
        QVERIFY(!walk.lines.isEmpty());
        const QString& line = walk.line;
        const int& next = walk.next;

        QTemporaryDir saves;
        FakeClock clock;
        clock.startOfDay = 40000;
        GameApp app(clock, saves.path());
        GameState& state = app.state();

        // The keys of the way in; then the walkthrough's lines.
        QStringList typed = {"R", "o", "b", "i", "n"};
        bool pending = false;
        int presses = 0;
        bool creditsClosed = false;
        QString failed, last = QStringLiteral("the start");
        QTimer player;

        auto send = [&](QWidget* to, Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
            ++presses;
            pending = true;
            last = QStringLiteral("%1 to %2").arg(QKeySequence(key | mods).toString(), to->metaObject()->className());
            QPointer<QWidget> target = to;
            // From outside the player's own tick, which a wait the key begins
            // would hold up.
            QTimer::singleShot(0, &player, [&pending, target, key, text, mods] {
                pending = false;
                if (!target)
                    return;
                QKeyEvent press(QEvent::KeyPress, key, mods, text);
                QKeyEvent release(QEvent::KeyRelease, key, mods, text);
                QCoreApplication::sendEvent(target, &press);
                if (target)
                    QCoreApplication::sendEvent(target, &release);
            });
        };
        // Where the keyboard is: the part of the window in charge that has
        // the focus, or the window.
        auto keyboard = [&]() -> QWidget* {
            QWidget* window = app.padControl().windowInCharge();
            if (!window)
                return nullptr;
            return window->focusWidget() ? window->focusWidget() : window;
        };

        // The arrows the fewest presses take to `goal`; Enter once there.
        auto focusAndClick = [&](MainWindow* main, const ClickTarget& goal) {
            TargetFocus* focus = main->targetFocus();
            const std::optional<ClickTarget> at = focus->target();
            if (at && at->sameAs(goal))
                return send(main, Qt::Key_Return), true;
            if (!at)
                return send(main, Qt::Key_Down), false;
            const QList<ClickTarget> targets = ClickTargets(main);
            const Qt::Key key = FirstArrowToward(targets, IndexOf(targets, *at), IndexOf(targets, goal), TargetLayer::Things);
            if (key == Qt::Key_unknown)
                failed = QStringLiteral("line %1: %2 is out of the arrows' reach from %3").arg(next).arg(TargetName(goal), TargetName(*at));
            else
                send(main, key);
            return false;
        };

        // One walkthrough line at a time; false once it needs no more keys.
        auto playLine = [&](MainWindow* main) {
            const QString command = play::Command(line);
            const QStringList args = line.section(QLatin1Char('#'), 0, 0).simplified().split(QLatin1Char(' ')).mid(1);
            static const QHash<QString, Qt::Key> actions = {
                {"look", Qt::Key_L}, {"take", Qt::Key_T}, {"interact", Qt::Key_I}, {"use", Qt::Key_U}};
            if (command == QLatin1String("continue")) {
                if (!main->stage().waiting())
                    return failed = QStringLiteral("line %1: nothing waits").arg(next), false;
                return send(main, Qt::Key_Return), false;
            }
            if (actions.contains(command))
                return send(main, actions[command]), false;
            if (command == QLatin1String("select")) {
                const int item = args.value(0).toInt();
                if (state.SelectedItem == item)
                    return false;
                // Slots scrolled out of the side bar (or not shown yet): the
                // objects by Page Up and Page Down.
                if (const std::optional<ClickTarget> slot = [&]() -> std::optional<ClickTarget> {
                        for (const ClickTarget& t : ClickTargets(main))
                            if (t.widget == main->sideBar()->itemSlot(item))
                                return t;
                        return std::nullopt;
                    }())
                    return !focusAndClick(main, *slot);
                const InventoryView view = ComputeInventory(main->session());
                auto place = [&](int k) {
                    for (int n = 0; n < view.count; ++n)
                        if (view.column[std::size_t(n)].item == k)
                            return n;
                    return -1;
                };
                send(main, place(state.SelectedItem) < place(item) ? Qt::Key_PageDown : Qt::Key_PageUp);
                return true;
            }
            ClickTarget goal;
            if (command == QLatin1String("move")) {
                static const QStringList ways = {"upleft", "downleft", "upright", "downright"};
                goal.widget = main->arrowBox()->arrow(int(ways.indexOf(args.value(0))));
            } else if (command == QLatin1String("prop")) {
                const int kind = walk.propKind(Index(Kind::GnomeRed), state.GnomeCode);
                const RoomView& room = main->floor()->room();
                for (int n = 0; n < room.propCount && !goal.widget; ++n)
                    if (room.kindOf(n) == kind && [&] {
                            for (const ClickTarget& t : ClickTargets(main))
                                if (t.widget == main->floor() && t.part == n)
                                    return true;
                            return false;
                        }())
                        goal = {main->floor(), n, {}};
                if (!goal.widget)
                    return failed = QStringLiteral("line %1: no prop of kind %2").arg(next).arg(kind), false;
            } else {
                return false;  // the tool's own lines: the state, hints, the clock
            }
            for (const ClickTarget& t : ClickTargets(main))
                if (t.sameAs(goal))
                    return !focusAndClick(main, t);
            return failed = QStringLiteral("line %1: %2 cannot be clicked").arg(next).arg(line), false;
        };

        connect(&player, &QTimer::timeout, &app, [&] {
            if (pending || !failed.isEmpty())
                return;
            QWidget* to = keyboard();
            if (!to)
                return;
            QWidget* window = to->window();
            if (ScenePlaying() == window || (app.intro() && app.intro()->running() && window == app.intro()))
                return send(to, Qt::Key_Escape);
            if (app.titleMenu() && window == app.titleMenu())
                return send(to, Qt::Key_Return);
            if (auto* dialog = qobject_cast<NewGameDialog*>(window)) {
                if (!typed.isEmpty())
                    return send(to, Qt::Key_unknown, typed.takeFirst());
                if (!dialog->male()->isChecked()) {
                    if (to != dialog->male())
                        return send(to, Qt::Key_Tab);
                    return send(to, Qt::Key_Space, QStringLiteral(" "));
                }
                return send(to, Qt::Key_Return);
            }
            if (app.aboutBox() && window == app.aboutBox()) {
                creditsClosed = true;
                return send(to, Qt::Key_Return);
            }
            if (QApplication::activeModalWidget())
                return send(to, Qt::Key_Return);  // the walkthrough's one notice: OK
            auto* main = qobject_cast<MainWindow*>(window);
            if (!main || main->stage().scene())
                return;
            // A line again until it needs no more keys; the next line once
            // the game is ready for it: "..." waits for a wait, the rest for
            // the talk to have gone on.
            walk.play(main->stage().waiting(), [&] { return playLine(main); },
                      [&] { return pending || !failed.isEmpty(); });
        });
        // Everything else waits for the splash: the window in charge is the
        // one a keyboard's keys reach.
        player.start(2);
        app.start();
        WAIT_VERIFY2(creditsClosed && !app.aboutBox()->isVisible(), qPrintable(failed.isEmpty() ? QStringLiteral("line %1 (%2), last key %3").arg(next).arg(line, last) : failed));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(state.PlayerName, QStringLiteral("Robin"));
        // The lines the ending left are the tool's own, none of them a key.
        QVERIFY2(walk.stepLeft().isEmpty(), qPrintable(walk.stepLeft()));
        qInfo("The game from its title to its credits by keys alone: %d key presses", presses);
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "test_keyboard_walk.moc"
