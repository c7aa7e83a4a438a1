#include <QtTest>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/game_app.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "interaction/inventory.h"
#include "interaction/new_game.h"
#include "menus/new_game_dialog.h"
#include "pad/onscreen_keyboard.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/pad_player.h"
#include "support/play_tool.h"
#include "support/wait.h"

using namespace bramble;

namespace {

NewGameDialog* newGameDialog() { return qobject_cast<NewGameDialog*>(QApplication::activeModalWidget()); }

// The fewest steps from target `from` to target `to`, each step `step`
// (from, way) -> next; -1 when `to` cannot be reached.
template <typename Step>
int fewestSteps(int from, int to, Step step)
{
    static const QPoint ways[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    QHash<int, int> steps{{from, 0}};
    QList<int> queue{from};
    while (!queue.isEmpty()) {
        const int at = queue.takeFirst();
        if (at == to)
            return steps[at];
        for (QPoint way : ways)
            if (const int next = step(at, way); next >= 0 && !steps.contains(next)) {
                steps[next] = steps[at] + 1;
                queue << next;
            }
    }
    return -1;
}

}  // namespace

// The whole way in with a pad and nothing else: the splash, the title,
// New Game with a name typed on the screen's keys, the dream, the first
// card, and the bathroom's first conversation to its end.
class TestPadWalk : public QObject {
    Q_OBJECT
private slots:
    void fromTheSplashThroughTheFirstConversation()
    {
        QTemporaryDir saves;
        FakeClock clock;
        VirtualPad pad;
        GameApp app(clock, saves.path());
        PadControl& control = app.padControl();
        PadPlayer player(pad, app.gamepad(), control);
        auto title = [&] { return app.titleMenu() && app.titleMenu()->isVisible() ? app.titleMenu() : nullptr; };
        auto keyboard = [&] { return control.keyboard() && control.keyboard()->isVisible() ? control.keyboard() : nullptr; };
        auto typeKey = [&](const QString& key) {
            const QString what = QStringLiteral("the key ") + key;
            player.walkTo(what, keyboard, [=] { return keyboard() ? ClickTargetOf(keyboard()->key(key)) : std::nullopt; })
                .tap(what, keyboard, PadButton::South);
        };
        MainWindow* main = nullptr;
        auto mainReady = [&] {
            main = app.mainWindow();
            return main && main->isVisible() && !main->stage().scene() && !ScenePlaying();
        };

        player.tap("the splash", [] { return ScenePlaying() != nullptr; }, PadButton::East)
            .tap("New Game", [&] { return title() && control.target() && control.target()->widget == title() && control.target()->part == 0; },
                 PadButton::South)
            .tap("the name offered, to change it",
                 [&] {
                     NewGameDialog* d = newGameDialog();
                     return d && d->nameBox()->text() == PadControl::offeredName() && control.target() &&
                            control.target()->widget == d->nameBox();
                 },
                 PadButton::South);
        typeKey(QStringLiteral("a"));
        typeKey(QStringLiteral("d"));
        typeKey(QStringLiteral("a"));
        typeKey(QStringLiteral("done"));
        auto dialogAlone = [&] { return newGameDialog() && !keyboard(); };
        player.walkTo("Female", dialogAlone, [&] { return ClickTargetOf(newGameDialog() ? newGameDialog()->female() : nullptr); })
            .tap("Female", dialogAlone, PadButton::South)
            .walkTo("Just get on with it", dialogAlone,
                    [&] { return ClickTargetOf(newGameDialog() ? newGameDialog()->goButton() : nullptr); })
            .tap("Just get on with it", dialogAlone, PadButton::South)
            .tap("the dream and the first card",
                 [&] { return (app.intro() && app.intro()->running()) || ScenePlaying(); }, PadButton::East, mainReady)
            .tap("Interact", mainReady, PadButton::LeftTrigger)
            .leanTo("the toilet", mainReady, [&] { return ClickTargetOf(main ? main->floor() : nullptr, 0); })
            .tap("the toilet", mainReady, PadButton::South)
            .tap("the conversation", [&] { return main && main->stage().waiting(); }, PadButton::East,
                 [&] { return app.state().CurrentRoom == 1 && main && !main->stage().waiting(); });
        player.start();

        app.start();
        WAIT_VERIFY2_WITHIN(player.finished(), qPrintable(player.where()), 45000);
        QCOMPARE(app.state().PlayerName, QStringLiteral("Ada"));
        QCOMPARE(int(app.state().PlayerGender), 0);
        QCOMPARE(int(app.state().CurrentPart), 1);
        QCOMPARE(int(app.state().CurrentAction), int(kInteract));
        QCOMPARE(app.state().CurrentRoom, 1);
        QCOMPARE(app.mainWindow()->floor()->room().room, 1);
    }

    // The walkthrough played with the pad's steps, press by press: for each
    // thing it clicks, the fewest d-pad presses from where the pointer rests
    // and the press that clicks; the actions and "..." by their own
    // buttons, a press each. Counted with the floor's tiles among the
    // d-pad's stops, as the pad stepped before, and without, as it steps
    // now: the tiles stood between the things at every step.
    void walkthroughPresses()
    {
        QFile file(QStringLiteral(BRAMBLE_WALKTHROUGH));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        FixedClock clock;
        clock.seconds = 40000;
        Random random(2024);
        GameState state;
        StartNewGame(state, CheckNewGame(QStringLiteral("Robin"), true, false));
        MainWindow window(state, random, clock);
        QVERIFY(window.open());
        window.resize(1024, 768);
        window.show();
        QVERIFY(Exposed(&window));
        // The gnome code the walkthrough's presses are for: the window draws
        // random numbers the play tool does not (each inventory tick builds
        // the world again, and some props stand where chance puts them).
        QFile golden(QStringLiteral(BRAMBLE_WALKTHROUGH).replace(QLatin1String(".play"), QLatin1String(".txt")));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QString code = QRegularExpression(QStringLiteral("code=(\\d{6})")).match(QString::fromUtf8(golden.readAll())).captured(1);
        QCOMPARE(code.size(), 6);

        // The d-pad's steps to the things clicked, both ways; every other
        // press (the clicks, the actions, "...", the shoulders).
        int next = 0, withTiles = 0, without = 0, clicks = 0, others = 0;
        bool pending = false;  // a click on its way
        ClickTarget resting;
        QString failed;
        auto clickOn = [&](QWidget* w, int part) {
            const QList<ClickTarget> targets = ClickTargets(&window);
            int to = -1, from = -1;
            for (int i = 0; i < targets.size(); ++i) {
                if (targets[i].widget == w && targets[i].part == part)
                    to = i;
                if (targets[i].sameAs(resting))
                    from = i;
            }
            if (to < 0)
                return void(failed = QStringLiteral("line %1: nothing to click").arg(next));
            int extra = 0;
            if (from < 0) {
                // The first press goes to the thing nearest the pointer.
                from = NearestTarget(targets, resting.at);
                extra = 1;
            }
            const int old = fewestSteps(from, to, [&](int at, QPoint way) { return TargetToward(targets, targets[at].at, way); });
            const int now = fewestSteps(from, to, [&](int at, QPoint way) {
                return StepToward(targets, targets[at].at, way, TargetLayer::Things);
            });
            if (old < 0 || now < 0)
                return void(failed = QStringLiteral("line %1: out of the d-pad's reach").arg(next));
            withTiles += extra + old;
            without += extra + now;
            ++clicks;
            ++others;
            resting = targets[to];
            // From outside the player's own tick, which a wait the click
            // begins would hold up.
            const QPoint at = w->mapFrom(&window, WindowPoint(&window, targets[to].at));
            pending = true;
            QTimer::singleShot(0, w, [&pending, w, at] {
                pending = false;
                QTest::mouseClick(w, Qt::LeftButton, {}, at);
            });
        };
        auto press = [&](int key) {
            ++others;
            pending = true;
            QTimer::singleShot(0, &window, [&pending, &window, key] {
                pending = false;
                QTest::keyClick(&window, static_cast<Qt::Key>(key));
            });
        };
        // Plays on from inside the game's own waits, a line at a time.
        QTimer player;
        connect(&player, &QTimer::timeout, &window, [&] {
            if (pending)
                return;
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++others;
                return void(QMetaObject::invokeMethod(box, "accept"));
            }
            if (!state.GnomeCode.trimmed().isEmpty())
                state.GnomeCode = code;
            while (next < lines.size() && failed.isEmpty()) {
                const QString line = lines[next++];
                const QString command = play::Command(line);
                const QStringList args = line.section(QLatin1Char('#'), 0, 0).simplified().split(QLatin1Char(' ')).mid(1);
                if (command == QLatin1String("continue"))
                    return press(Qt::Key_Space);
                if (command == QLatin1String("look"))
                    return press(Qt::Key_L);
                if (command == QLatin1String("take"))
                    return press(Qt::Key_T);
                if (command == QLatin1String("interact"))
                    return press(Qt::Key_I);
                if (command == QLatin1String("use"))
                    return press(Qt::Key_U);
                if (command == QLatin1String("select")) {
                    // What was taken shows at the inventory's next tick.
                    window.stage().ShowInventory(ComputeInventory(window.session()));
                    const int item = args.value(0).toInt();
                    if (window.sideBar()->itemSlot(item)->visibleRegion().isEmpty()) {
                        // Scrolled out of the side bar: the shoulder buttons
                        // go through the objects to it.
                        const InventoryView view = ComputeInventory(window.session());
                        auto place = [&](int k) {
                            for (int n = 0; n < view.count; ++n)
                                if (view.column[std::size_t(n)].item == k)
                                    return n;
                            return -1;
                        };
                        const int key = place(state.SelectedItem) < place(item) ? Qt::Key_PageDown : Qt::Key_PageUp;
                        for (int n = 0; n < kItemSlots && state.SelectedItem != item; ++n) {
                            ++others;
                            QTest::keyClick(&window, static_cast<Qt::Key>(key));
                        }
                        if (state.SelectedItem != item)
                            failed = QStringLiteral("line %1: no such object").arg(next);
                        continue;
                    }
                    return clickOn(window.sideBar()->itemSlot(item), -1);
                }
                if (command == QLatin1String("move")) {
                    static const QStringList ways = {"upleft", "downleft", "upright", "downright"};
                    return clickOn(window.arrowBox()->arrow(int(ways.indexOf(args.value(0)))), -1);
                }
                if (command == QLatin1String("prop")) {
                    // Any picture of that kind a click reaches (a beanstalk
                    // is five, the top one above the window).
                    const RoomView& room = window.floor()->room();
                    for (const ClickTarget& t : ClickTargets(&window))
                        if (t.widget == window.floor() && t.part < kFloorHalf && room.kindOf(t.part) == args.value(0).toInt())
                            return clickOn(window.floor(), t.part);
                    failed = QStringLiteral("line %1: no such prop").arg(next);
                }
            }
            player.stop();
        });
        player.start(1);
        WAIT_VERIFY(!player.isActive());
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(!window.isVisible());  // the ending closed it
        qInfo("The walkthrough by pad: %d d-pad presses to its %d clicks on things with the floor's tiles among "
              "the d-pad's stops, %d without; with the %d other presses, %d in all against %d",
              withTiles, clicks, without, others, withTiles + others, without + others);
        QVERIFY(without * 2 < withTiles);
    }
};

QTEST_MAIN(TestPadWalk)
#include "test_pad_walk.moc"
