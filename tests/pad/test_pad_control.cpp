#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include "core/language.h"
#include "core/random.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "game_window/main_window.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "pad/onscreen_keyboard.h"
#include "panels/conversation_log.h"
#include "panels/help_panel.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "settings/preferences.h"
#include "settings/settings_window.h"
#include <QCheckBox>
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "panels/message_box.h"
#include "support/fake_clock.h"
#include "support/pad_player.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "world/builder.h"
#include "world/room_view.h"
#include "support/fake_clock.h"
#include "support/pad_player.h"
#include "support/scene_wait.h"
#include "support/shown_game.h"
#include "support/wait.h"

using namespace bramble;

Q_DECLARE_METATYPE(bramble::Answer)

namespace {

using Buttons_ = QList<PadButton>;

// A pad plugged in, read by the game and playing it, as the game sets it up.
struct Pad {
    VirtualPad pad;
    SystemClock clock;
    Gamepad game{clock};
    PadControl control{game};
    PadPlayer player{pad, game, control};
    Pad()
    {
        QVERIFY(game.start());
        WAIT_COMPARE(game.connected(), 1);
    }
    bool rests(QWidget* w, int part = -1) const
    {
        const std::optional<ClickTarget> t = control.target();
        return t && t->widget == w && t->part == part;
    }
    // Whether the player has played every move: the last press let go of.
    bool played() { return WaitFor([this] { return player.finished(); }); }
    // A player who has been using the pad: it points into each window as
    // the window comes (back, which does nothing outside the game). The
    // game leaves a pad alone while another program is in front, so a
    // window of the game must be active first.
    void takeUp()
    {
        QVERIFY2(WaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }),
                 "no window of the game is active to take the pad up in");
        player.tap("taken up", [] { return true; }, PadButton::Back);
        player.start();
        QVERIFY(played());
    }
    // Presses in turn, each once `ready`.
    void presses(const QString& what, const PadPlayer::Check& ready, const Buttons_& buttons)
    {
        for (PadButton b : buttons)
            player.tap(what, ready, b);
    }
};

// A window that asks, shown.
struct Owner : QWidget {
    explicit Owner(QSize size = {600, 400})
    {
        resize(size);
        show();
        QVERIFY(Exposed(this));
    }
};

// A game under way in the bathroom's next room, in a window of its own.
struct Game : ShownGame {
    explicit Game(int room = 1)
    {
        state[Item::Banana] = kCarried;
        state.CurrentRoom = room;
        QVERIFY(show());
    }
    bool ready() const { return window.isVisible() && QApplication::activeWindow() == &window; }
    // Runs until `done`, as the conversation's wait on "..." when `waiting`.
    bool play(Pad& p, bool waiting)
    {
        p.player.start();
        if (waiting)
            PlayAWait(window.session());
        return p.played();
    }
};

QSet<QWidget*> widgetsOf(const QList<ClickTarget>& targets)
{
    QSet<QWidget*> out;
    for (const ClickTarget& t : targets)
        out << t.widget;
    return out;
}

}  // namespace

// The pad in the game's windows: what its pointer settles on, and what
// each button does there.
class TestPadControl : public QObject {
    Q_OBJECT
private slots:
    // Every floor target is reached by a click on its point, on what is
    // shown: the prop on its pixels, the floor half inside its triangle;
    // nothing is offered where a widget covers the floor.
    void floorTargets_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("covered");  // a bar over the floor's left part
        QTest::newRow("the bathroom") << 0 << false;
        QTest::newRow("the kitchen, props in front of props") << 8 << false;
        QTest::newRow("the bathroom, partly covered") << 0 << true;
    }
    void floorTargets()
    {
        QFETCH(int, room);
        QFETCH(bool, covered);
        GameState g;
        Random random(3);
        BuildWorld(g, random);
        QWidget window;
        window.resize(900, 700);
        auto* floor = new FloorView(&window);
        floor->setGeometry(window.rect());
        floor->showRoom(ComputeRoomView(g, room));
        floor->positionFloorTiles(6000, 0);
        QRect cover;
        if (covered) {
            // Over the leftmost prop as a whole, and the floor beside it.
            int right = 0;
            for (int n = 0; n < floor->room().propCount; ++n)
                right = n == 0 ? floor->propRect(n).right() : std::min(right, floor->propRect(n).right());
            cover = QRect(0, 0, right + 1, 700);
            auto* bar = new QWidget(&window);
            bar->setGeometry(cover);
        }
        window.show();
        QVERIFY(Exposed(&window));

        const QList<ClickTarget> targets = ClickTargets(&window);
        QSignalSpy props(floor, &FloorView::propClicked);
        QSignalSpy halves(floor, &FloorView::tileClicked);
        int propTargets = 0;
        for (const ClickTarget& t : targets) {
            QCOMPARE(t.widget, floor);
            const QPoint at = floor->mapFromGlobal(t.at);
            QVERIFY2(!cover.contains(at), qPrintable(QStringLiteral("%1 under the cover").arg(t.part)));
            QTest::mouseClick(floor, Qt::LeftButton, {}, at);
            if (t.part < kFloorHalf) {
                ++propTargets;
                QCOMPARE(props.count(), 1);
                QCOMPARE(props.takeFirst().at(0).toInt(), t.part);
                QCOMPARE(halves.count(), 0);
            } else {
                QCOMPARE(halves.count(), 1);
                const QList<QVariant> half = halves.takeFirst();
                QCOMPARE(kFloorHalf + half.at(0).toInt() * 2 + half.at(1).toInt(), t.part);
                QVERIFY(half.at(2).toInt() != 0);  // a half that shows a tile
                QCOMPARE(props.count(), 0);
            }
        }
        if (!covered)
            QCOMPARE(propTargets, floor->room().propCount);
        else
            QVERIFY(propTargets < floor->room().propCount);
        QVERIFY(targets.size() > propTargets);  // the floor halves beside them
    }

    // In the game's window: its buttons, the objects carried, the ways out
    // that show, "..." while the talk waits; not the current object's
    // picture, nor a blocked way, nor anything under the side bar.
    void mainWindowTargets()
    {
        Game g;
        const QList<ClickTarget> targets = ClickTargets(&g.window);
        const QSet<QWidget*> found = widgetsOf(targets);
        for (QWidget* w : QList<QWidget*>{g.window.sideBar()->actionButton(0), g.window.sideBar()->actionButton(1), g.window.sideBar()->actionButton(2),
                                          g.window.sideBar()->useButton(), g.window.sideBar()->saveButton(),
                                          g.window.sideBar()->itemSlot(Index(Item::Needle)), g.window.sideBar()->itemSlot(Index(Item::Banana)),
                                          g.window.floor()})
            QVERIFY2(found.contains(w), qPrintable(w->metaObject()->className()));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(found.contains(g.window.arrowBox()->arrow(i)), g.window.arrowBox()->arrow(i)->isVisible());
            QVERIFY(!found.contains(g.window.arrowBox()->blocked(i)));
        }
        for (QWidget* w : QList<QWidget*>{g.window.sideBar()->currentItem(), g.window.talkBox()->marker(), g.window.sideBar()->panBar(),
                                          g.window.sideBar()->itemScroll()})
            QVERIFY(!found.contains(w));
        const QRect side(g.window.sideBar()->mapToGlobal(QPoint(0, 0)), g.window.sideBar()->size());
        const QRect talk(g.window.talkBox()->mapToGlobal(QPoint(0, 0)), g.window.talkBox()->size());
        for (const ClickTarget& t : targets)
            if (t.widget == g.window.floor())
                QVERIFY(!side.contains(t.at) && !talk.contains(t.at));

        // While the talk waits, "..." is there to click.
        bool marked = false;
        QTimer::singleShot(0, &g.window, [&] {
            marked = widgetsOf(ClickTargets(&g.window)).contains(g.window.talkBox()->marker());
            g.window.talkBox()->marker()->clicked();
        });
        QVERIFY(PlayAWait(g.window.session()));
        QVERIFY(marked);
    }

    // The game's own buttons: the actions, the objects, the help, and "..."
    // while the talk waits, as their keys.
    void gameButtons_data()
    {
        QTest::addColumn<PadButton>("button");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("chosen");  // the current object after, -1 none
        QTest::addColumn<bool>("help");
        QTest::newRow("west looks") << PadButton::West << false << int(kLook) << -1 << false;
        QTest::newRow("north takes") << PadButton::North << false << int(kTake) << -1 << false;
        QTest::newRow("the left trigger interacts") << PadButton::LeftTrigger << false << int(kInteract) << -1 << false;
        QTest::newRow("the right trigger uses") << PadButton::RightTrigger << false << int(kUse) << -1 << false;
        QTest::newRow("the right shoulder, the first object") << PadButton::RightShoulder << false << int(kNoAction)
                                                               << Index(Item::Needle) << false;
        QTest::newRow("the left shoulder, the last object") << PadButton::LeftShoulder << false << int(kNoAction)
                                                             << Index(Item::Banana) << false;
        QTest::newRow("back, the help") << PadButton::Back << false << int(kNoAction) << -1 << true;
        QTest::newRow("north while the talk waits") << PadButton::North << true << int(kTake) << -1 << false;
        QTest::newRow("east goes on") << PadButton::East << true << int(kNoAction) << -1 << false;
    }
    void gameButtons()
    {
        QFETCH(PadButton, button);
        QFETCH(bool, waiting);
        QFETCH(int, action);
        QFETCH(int, chosen);
        QFETCH(bool, help);
        Game g;
        Pad p;
        QSignalSpy went(&g.window.stage(), &WindowStage::continued);
        p.player.tap("the button", [&] { return g.ready() && (!waiting || g.window.stage().waiting()); }, button);
        if (waiting && button != PadButton::East)
            p.player.tap("on", [&] { return g.window.stage().waiting(); }, PadButton::East);
        QVERIFY(g.play(p, waiting));
        QCOMPARE(int(g.state.CurrentAction), action);
        QCOMPARE(int(g.state.SelectedItem), chosen);
        QCOMPARE(g.window.help()->isVisible(), help);
        if (help)  // where the pad's own controls are told
            QVERIFY(g.window.help()->text().contains(QLatin1String("Right stick")));
        QCOMPARE(went.count(), waiting ? 1 : 0);
    }

    // A question: the pointer starts on the box's own answer, the d-pad
    // moves between the buttons, south clicks, east says No or closes.
    void questions_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<Buttons_>("presses");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("south on the first answer") << true << Buttons_{PadButton::South} << Answer::Yes;
        QTest::newRow("right, then south") << true << Buttons_{PadButton::Right, PadButton::South} << Answer::No;
        QTest::newRow("right and back left") << true << Buttons_{PadButton::Right, PadButton::Left, PadButton::South}
                                             << Answer::Yes;
        QTest::newRow("right as far as it goes") << true << Buttons_{PadButton::Right, PadButton::Right, PadButton::South}
                                                 << Answer::No;
        QTest::newRow("east says No") << true << Buttons_{PadButton::East} << Answer::No;
        QTest::newRow("east closes a notice") << false << Buttons_{PadButton::East} << Answer::Ok;
        QTest::newRow("south closes a notice") << false << Buttons_{PadButton::South} << Answer::Ok;
    }
    void questions()
    {
        QFETCH(bool, yesNo);
        QFETCH(Buttons_, presses);
        QFETCH(Answer, answer);
        Owner owner;
        Pad p;
        p.takeUp();
        auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
        p.presses("the box", [&] { return box() && p.control.target(); }, presses);
        p.player.start();
        const Answer got = AskBox(&owner, QStringLiteral("Quit?"), QStringLiteral("Confirm"), yesNo ? Buttons::YesNo : Buttons::Ok);
        QVERIFY2(p.played(), qPrintable(p.player.where()));
        QCOMPARE(got, answer);
    }

    // The pad aims from the window's geometry as the widget keeps it: while
    // the window system's word lags behind (a window manager taking the
    // window into its frame first reports it at the screen's corner), each
    // target still lies inside the window, where a click reaches it.
    void targetsWhileTheWindowSystemLags()
    {
        QDialog dialog;
        auto* button = new QPushButton(QStringLiteral("Yes"), &dialog);
        button->setGeometry(40, 30, 120, 40);
        dialog.resize(300, 200);
        dialog.move(260, 180);
        dialog.show();
        QVERIFY(Exposed(&dialog));
        const QRect kept = dialog.geometry();
        dialog.windowHandle()->setPosition(0, 0);
        QCOMPARE(dialog.geometry(), kept);  // the widget has not heard yet
        const QList<ClickTarget> targets = ClickTargets(&dialog);
        QCOMPARE(targets.size(), 1);
        QCOMPARE(targets[0].at, kept.topLeft() + button->geometry().center());
    }

    // A window moved while the pointer rests in it: the pointer goes with
    // what it rested on, and south clicks that.
    void aimsAgainWhenTheWindowMoves_data()
    {
        QTest::addColumn<bool>("bySystem");
        QTest::newRow("moved by the game") << false;
        QTest::newRow("moved by the window system") << true;
    }
    void aimsAgainWhenTheWindowMoves()
    {
        QFETCH(bool, bySystem);
        Owner owner({200, 100});
        Pad p;
        p.takeUp();
        QDialog dialog(&owner);
        auto* button = new QPushButton(QStringLiteral("Yes"), &dialog);
        button->setGeometry(40, 30, 120, 40);
        dialog.resize(300, 200);
        dialog.move(100, 80);
        dialog.show();
        QVERIFY(Exposed(&dialog));
        QSignalSpy clicked(button, &QPushButton::clicked);
        WAIT_VERIFY(p.rests(button));
        const QPoint to = dialog.pos() + QPoint(180, 140);
        if (bySystem)
            dialog.windowHandle()->setFramePosition(to);
        else
            dialog.move(to);
        WAIT_COMPARE(dialog.pos(), to);
        const QPoint yes = ScreenPoint(button, button->rect().center());
        WAIT_COMPARE(p.control.pointer(), yes);
        QCOMPARE(QCursor::pos(), yes);
        p.player.tap("yes", [] { return true; }, PadButton::South);
        p.player.start();
        QVERIFY(p.played());
        WAIT_COMPARE(clicked.count(), 1);
    }

    // Pulled out while the south button holds an answer down: the press
    // ends, and nothing is answered; plugged back in, the pad goes on.
    void pulledOutMidPress_data()
    {
        QTest::addColumn<bool>("pullOut");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("let go") << false << Answer::Yes;
        QTest::newRow("pulled out, then No") << true << Answer::No;
    }
    void pulledOutMidPress()
    {
        QFETCH(bool, pullOut);
        QFETCH(Answer, answer);
        Owner owner;
        Pad p;
        p.takeUp();
        auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
        QPointer<QMessageBox> pressed;
        p.player
            .act("hold south on Yes", [&] { return box() && p.control.target(); },
                 [&] {
                     pressed = box();
                     p.pad.button(SDL_CONTROLLER_BUTTON_A, true);
                 })
            .act("let go", [&] { return p.game.held(PadButton::South); },
                 [&] {
                     if (pullOut)
                         p.pad.unplug();
                     else
                         p.pad.button(SDL_CONTROLLER_BUTTON_A, false);
                 })
            .act("plug back in", [&] { return !p.game.held(PadButton::South); }, [&] { p.pad.plug(); })
            .tap("east", [&] { return p.game.connected() == 1 && (!pressed || box() == pressed); }, PadButton::East);
        p.player.start();
        const Answer got = AskBox(&owner, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo);
        QVERIFY2(p.played(), qPrintable(p.player.where()));
        QCOMPARE(got, answer);
    }

    // The load dialog's list scrolls to follow the d-pad, to its last row.
    void longListFollowsThePad()
    {
        Owner owner;  // the title menu the dialog opens from
        QTemporaryDir saves;
        constexpr int kSaves = 60;
        for (int n = 1; n <= kSaves; ++n)
            QVERIFY(QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Robin.QSV"),
                                saves.filePath(QStringLiteral("Player %1.QSV").arg(n, 2, 10, QLatin1Char('0')))));
        LoadDialog dialog(saves.path());
        Pad p;
        p.takeUp();
        QListWidget* list = dialog.fileList();
        auto open = [&] { return QApplication::activeModalWidget() == &dialog && list->count() == kSaves; };
        int shown = 0;
        for (int row = 0; row + 1 < kSaves; ++row)
            p.player.tap(QStringLiteral("row %1").arg(row), [&, row] {
                if (!open() || !p.rests(list, row))
                    return false;
                shown = std::max(shown, int(ClickTargets(&dialog).size()));
                return true;
            }, PadButton::Down);
        p.player.tap("the last row", [&] { return p.rests(list, kSaves - 1); }, PadButton::South)
            .walkTo("Load", open, [&] { return ClickTargetOf(dialog.loadButton()); })
            .tap("Load", open, PadButton::South);
        p.player.start();
        QTimer::singleShot(WaitMs(15000), &dialog, &QDialog::reject);  // a list the pad cannot follow ends here
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY2(p.played(), qPrintable(p.player.where()));
        QVERIFY(shown < kSaves);  // the list is longer than its view
        QCOMPARE(dialog.loaded()->PlayerName, QStringLiteral("Player 60"));
    }

    // The d-pad goes down the whole inventory as the arrows do, the column
    // scrolling to show each item: out of view, no step reached them.
    void theInventoryFollowsThePad()
    {
        ShownGame g(QSize(1000, 700), [](GameState& state) {
            for (int k = 0, n = 0; k < kItemSlots && n < 9; ++k)
                if (IsItem(k)) {
                    state.Progress[static_cast<std::size_t>(k)] = kCarried;
                    ++n;
                }
        });
        Pad p;
        p.takeUp();
        SideBar* bar = g.window.sideBar();
        const InventoryView column = bar->inventory();
        QCOMPARE(column.count, 9);
        auto item = [&column](int n) { return column.column[static_cast<std::size_t>(n)].item; };
        auto onWhole = [&](int n) {
            const QWidget* slot = bar->itemSlot(item(n));
            return p.rests(bar->itemSlot(item(n))) && slot->isVisible() && bar->slotArea()->rect().contains(slot->geometry());
        };
        p.player.walkTo("the first item", [&] { return QApplication::activeWindow() == &g.window; },
                        [&] { return ClickTargetOf(bar->itemSlot(item(0))); });
        for (int n = 0; n + 1 < column.count; ++n)
            p.player.tap(QStringLiteral("item %1").arg(n), [&, n] { return onWhole(n); }, PadButton::Down);
        p.player.start();
        QVERIFY2(p.played(), qPrintable(p.player.where()));
        WAIT_VERIFY(onWhole(column.count - 1));
    }

    // Start asks "Quit?" where the game can be left; east says No to it.
    // The settings and the log have no pad button of their own: in the game
    // Back's help has buttons for them, and in the settings the d-pad and
    // the bottom button tick full screen, the right button closes them. At
    // the title, which has no help, Back asks for the settings.
    void settingsAndLogByPad()
    {
        Game g;
        Preferences choices{QString()};
        g.window.setPreferences(&choices);
        Pad p;
        HelpPanel* help = g.window.help();
        auto at = [](QWidget* w) -> std::optional<ClickTarget> {
            if (!w)
                return std::nullopt;
            return ClickTarget{w, -1, ScreenPoint(w, w->rect().center())};
        };
        auto settings = [&] { return g.window.settings(); };
        p.player.tap("help", [&] { return g.ready(); }, PadButton::Back)
            .walkTo("to Settings", [&] { return help->isVisible(); }, [&] { return at(help->settingsButton()); })
            .tap("Settings", [] { return true; }, PadButton::South)
            .walkTo("to full screen", [&] { return settings() && QApplication::activeModalWidget() == settings(); },
                    [&] { return settings() ? at(settings()->fullScreen()) : std::nullopt; })
            .tap("full screen", [] { return true; }, PadButton::South)
            .tap("away", [&] { return g.window.isFullScreen(); }, PadButton::East)
            .walkTo("to the log", [&] { return !settings() && g.ready(); }, [&] { return at(help->logButton()); })
            .tap("the log", [] { return true; }, PadButton::South);
        QVERIFY2(g.play(p, false), qPrintable(p.player.where()));
        QVERIFY(choices.fullScreen());
        WAIT_VERIFY(g.window.log()->isVisible());

        GameState state;
        FakeClock clock;
        Random random(0);
        TitleMenu title(state, clock, random);
        QSignalSpy asked(&title, &TitleMenu::settingsRequested);
        title.show();
        QVERIFY(Exposed(&title));
        title.activateWindow();
        p.player.tap("Back", [&] { return QApplication::activeWindow() == &title; }, PadButton::Back);
        p.player.start();
        QVERIFY2(p.played(), qPrintable(p.player.where()));
        QCOMPARE(asked.count(), 1);
    }

    void startAsksQuit_data()
    {
        QTest::addColumn<bool>("title");
        QTest::newRow("the game") << false;
        QTest::newRow("the title menu") << true;
    }
    void startAsksQuit()
    {
        QFETCH(bool, title);
        GameState state;
        FakeClock clock;
        Random random(0);
        std::optional<Game> game;
        std::optional<TitleMenu> menu;
        QWidget* window = nullptr;
        if (title) {
            menu.emplace(state, clock, random);
            menu->show();
            window = &*menu;
        } else {
            game.emplace();
            window = &game->window;
        }
        QVERIFY(Exposed(window));
        Pad p;
        QString asked;
        p.player.tap("start", [&] { return QApplication::activeWindow() == window; }, PadButton::Start)
            .tap("no",
                 [&] {
                     auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                     if (box)
                         asked = box->text();
                     return box != nullptr;
                 },
                 PadButton::East);
        p.player.start();
        QVERIFY2(p.played(), qPrintable(p.player.where()));
        QCOMPARE(asked, QStringLiteral("Quit?"));
        QVERIFY(window->isVisible());
    }

    // The splash and a card go, and the dream hurries, by the pad alone.
    void scenes_data()
    {
        QTest::addColumn<int>("part");  // 0 the splash, 1 a card, -1 the dream
        QTest::addColumn<Buttons_>("presses");
        QTest::newRow("the splash, south twice quickly") << 0 << Buttons_{PadButton::South, PadButton::South};
        QTest::newRow("the splash, east") << 0 << Buttons_{PadButton::East};
        QTest::newRow("a card, east") << 1 << Buttons_{PadButton::East};
        QTest::newRow("the dream, east again and again") << -1 << Buttons_(20, PadButton::East);
        QTest::newRow("the dream, south again and again") << -1 << Buttons_(20, PadButton::South);
    }
    void scenes()
    {
        QFETCH(int, part);
        QFETCH(Buttons_, presses);
        Pad p;
        FakeClock clock;
        Random random(0);
        if (part >= 0) {
            StartupScene scene(clock, random);
            p.presses("the scene", [&] { return scene.playing() && scene.isVisible(); }, presses);
            p.player.start();
            QVERIFY(scene.play(part));
            QVERIFY(!scene.isVisible());
            return;
        }
        IntroScene dream(QStringLiteral("Ada"), 0);
        QSignalSpy finished(&dream, &IntroScene::finished);
        // Hurried is told by the dream's own beats, not the clock on the
        // wall: a loaded machine slows the beats and the presses alike.
        int unhurried = 0;
        for (IntroState alone; IntroTick(alone).show != IntroFrame::Show::End;)
            ++unhurried;
        QSignalSpy beats(dream.timer(), &QTimer::timeout);
        p.presses("the dream", [&] { return dream.running(); }, presses);
        p.player.start();
        dream.start();
        WAIT_COMPARE(finished.count(), 1);
        // Each press cuts a fade short.
        QVERIFY2(beats.count() * kTicksPerPaint < unhurried * 3 / 4,
                 qPrintable(QStringLiteral("%1 beats of %2 ticks, %3 ticks unhurried")
                                .arg(beats.count()).arg(kTicksPerPaint).arg(unhurried)));
    }

    // East closes the dialogs: nothing loaded, no new game.
    void dialogsClose_data()
    {
        QTest::addColumn<bool>("load");
        QTest::newRow("Load Game") << true;
        QTest::newRow("New Game") << false;
    }
    void dialogsClose()
    {
        QFETCH(bool, load);
        QTemporaryDir saves;
        Pad p;
        std::unique_ptr<QDialog> dialog;
        if (load)
            dialog = std::make_unique<LoadDialog>(saves.path());
        else
            dialog = std::make_unique<NewGameDialog>();
        p.player.tap("the dialog", [&] { return QApplication::activeModalWidget() == dialog.get(); }, PadButton::East);
        p.player.start();
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(p.played());
    }

    // A saved game chosen from the list and loaded, by the pad.
    void loadByPad()
    {
        Owner owner;  // the title menu the dialog opens from
        QTemporaryDir saves;
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Late Game.QSV"), saves.filePath(QStringLiteral("Late Game.QSV")));
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Robin.QSV"), saves.filePath(QStringLiteral("Robin.QSV")));
        LoadDialog dialog(saves.path());
        Pad p;
        p.takeUp();
        auto open = [&] { return QApplication::activeModalWidget() == &dialog; };
        // The pointer starts on the list's first row; the second is Robin.
        p.player.tap("the first row", [&] { return open() && p.rests(dialog.fileList(), 0); }, PadButton::Down)
            .tap("Robin", [&] { return p.rests(dialog.fileList(), 1); }, PadButton::South)
            .walkTo("Load", open, [&] { return ClickTargetOf(dialog.loadButton()); })
            .tap("Load", open, PadButton::South);
        p.player.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.loaded());
        QCOMPARE(dialog.loaded()->PlayerName, QStringLiteral("Robin"));
    }

    // New Game with a pad offers a name, which the keys on the screen type
    // over: a capital first, Shift for another, a key that rubs out.
    void keysOnTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("keys");  // none: the keys never open
        QTest::addColumn<QString>("name");
        QTest::newRow("the name offered, kept") << "en" << QStringList{} << PadControl::offeredName();
        // Offered in the language played, a name that fits a player of
        // either gender.
        QTest::newRow("the name offered in French") << "fr" << QStringList{} << QStringLiteral("Touriste");
        QTest::newRow("the name offered in German") << "de" << QStringList{} << QStringLiteral("Gast");
        QTest::newRow("the name offered in Spanish") << "es" << QStringList{} << QStringLiteral("Trotamundos");
        QTest::newRow("typed over") << "en" << QStringList{"b", "o", "done"} << QStringLiteral("Bo");
        QTest::newRow("rubbed out, spaced and shifted")
            << "en" << QStringList{"b", "o", "rub out", "e", "space", "shift", "j", "4", "done"} << QStringLiteral("Be J4");
        QTest::newRow("east puts the keys away") << "en" << QStringList{"z", "east"} << QStringLiteral("Z");
        // A French name needs letters beyond a to z, capitals included.
        QTest::newRow("French letters")
            << "fr" << QStringList{"é", "l", "o", "ï", "s", "e", "espace", "maj", "ç", "a", "terminé"}
            << QStringLiteral("Éloïse Ça");
        // A German one needs its umlauts and ß, which stays one letter
        // through every Shift ("SS" up, "ss" down, were the key's word cased).
        QTest::newRow("German letters")
            << "de" << QStringList{"j", "ö", "r", "g", "leertaste", "umschalt", "s", "ü", "ß", "fertig"}
            << QStringLiteral("Jörg Süß");
        QTest::newRow("Spanish letters")
            << "es" << QStringList{"í", "ñ", "i", "g", "o", "espacio", "mayús", "g", "ü", "e", "m", "e", "s", "listo"}
            << QStringLiteral("Íñigo Güemes");
        // The same key twice running types its letter twice.
        QTest::newRow("a double letter") << "en" << QStringList{"a", "n", "n", "a", "done"} << QStringLiteral("Anna");
        QTest::newRow("French double letter") << "fr" << QStringList{"n", "o", "ë", "l", "l", "e", "terminé"}
                                              << QStringLiteral("Noëlle");
        QTest::newRow("German double letter") << "de" << QStringList{"b", "ö", "l", "l", "fertig"} << QStringLiteral("Böll");
        QTest::newRow("Spanish double letter") << "es" << QStringList{"c", "a", "r", "r", "i", "ó", "n", "listo"}
                                               << QStringLiteral("Carrión");
    }
    void keysOnTheScreen()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, keys);
        QFETCH(QString, name);
        QVERIFY(UseLanguage(language));
        auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        Owner owner;  // the title menu the dialog opens from
        NewGameDialog dialog;
        Pad p;
        p.takeUp();
        auto alone = [&] { return QApplication::activeModalWidget() == &dialog && !p.control.keyboard(); };
        auto keyboard = [&] { return p.control.keyboard() && p.control.keyboard()->isVisible(); };
        if (!keys.isEmpty())
            p.player.tap("the name", [&] { return alone() && p.rests(dialog.nameBox()); }, PadButton::South);
        for (const QString& key : keys) {
            if (key == QLatin1String("east")) {
                p.player.tap("east", keyboard, PadButton::East);
                continue;
            }
            p.player.walkTo(key, keyboard, [&, key] { return keyboard() ? ClickTargetOf(p.control.keyboard()->key(key)) : std::nullopt; })
                .tap(key, keyboard, PadButton::South);
        }
        // Back on the name box once the keys have gone.
        p.player.walkTo("Male", [&] { return alone() && p.rests(dialog.nameBox()); }, [&] { return ClickTargetOf(dialog.male()); })
            .tap("Male", alone, PadButton::South)
            .walkTo("go", alone, [&] { return ClickTargetOf(dialog.goButton()); })
            .tap("go", alone, PadButton::South);
        p.player.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY2(p.played(), qPrintable(p.player.where()));
        QCOMPARE(dialog.answer().name, name);
        QCOMPARE(dialog.answer().gender, 1);
    }

    // The stick glides the pointer; let go, it settles on the nearest thing
    // to click. A mouse moved takes the pointer back until the pad is used.
    void stickAndMouse()
    {
        Game g;
        Pad p;
        QPoint from;
        QPoint stopped;
        p.player
            .act("lean right", [&] { return g.ready(); }, [&] {
                from = p.control.pointer();
                p.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
            })
            .act("let go", [&] { return p.control.pointer().x() > from.x() + 150; }, [&] {
                p.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
            })
            .act("settled", [&] { return p.game.stick().isNull() && p.control.target(); },
                 [&] { stopped = p.control.pointer(); });
        QVERIFY(g.play(p, false));
        const QList<ClickTarget> targets = ClickTargets(&g.window);
        const int nearest = NearestTarget(targets, stopped);
        QVERIFY(nearest >= 0);
        QVERIFY(p.control.target()->sameAs(targets[nearest]));
        QCOMPARE(QCursor::pos(), stopped);
        QVERIFY(p.control.driving());

        QTest::mouseMove(&g.window, QPoint(300, 300));
        WAIT_VERIFY(!p.control.driving());
        QVERIFY(!p.control.target());
    }

    // Only where a program may put the system's pointer does the pad move
    // it; elsewhere it draws its own.
    void systemPointerMoves_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("moves");
        QTest::newRow("X11") << "xcb" << true;
        QTest::newRow("offscreen") << "offscreen" << true;
        QTest::newRow("Wayland") << "wayland" << false;
        QTest::newRow("Wayland, drawn by EGL") << "wayland-egl" << false;
    }
    void systemPointerMoves()
    {
        QFETCH(QString, platform);
        QFETCH(bool, moves);
        QCOMPARE(SystemPointerMoves(platform), moves);
    }

    // Its own pointer: the picture the game gives the pointer where it
    // points, drawn in the window there, clicks passing through; the
    // system's pointer stays where it was, and nothing is printed. A mouse
    // moved puts it away.
    void ownPointer()
    {
        Game g;
        Pad p;
        p.control.setOwnPointer(true);
        const QPoint system = QCursor::pos();
        static QStringList said;
        said.clear();
        const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            said << text;
        });
        QPushButton* look = g.window.sideBar()->actionButton(0);
        p.player.walkTo("Look", [&] { return g.ready(); }, [&] { return ClickTargetOf(look); }).tap("Look", [&] { return g.ready(); }, PadButton::South);
        const bool played = g.play(p, false);
        (void)WaitFor([&] { return g.state.CurrentAction == kLook; });
        qInstallMessageHandler(before);
        QVERIFY2(played, qPrintable(p.player.where()));
        QCOMPARE(int(g.state.CurrentAction), int(kLook));
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QCOMPARE(QCursor::pos(), system);
        PadPointer* drawn = p.control.drawnPointer();
        QVERIFY(drawn && drawn->isVisible());
        QCOMPARE(drawn->window(), &g.window);
        QCOMPARE(drawn->pos() + drawn->picture().hotSpot(), WindowPoint(&g.window, p.control.pointer()));
        QVERIFY(!drawn->picture().pixmap().isNull());
        QCOMPARE(drawn->picture().pixmap().toImage(), look->cursor().pixmap().toImage());
        QCOMPARE(g.window.childAt(WindowPoint(&g.window, p.control.pointer())), look);

        // Somewhere the mouse has not been yet, or no move is heard.
        QTest::mouseMove(&g.window, WindowPoint(&g.window, p.control.pointer()) + QPoint(40, 30));
        WAIT_VERIFY(!drawn->isVisible());
    }

    // The d-pad steps between the things to click, never onto the floor's
    // tiles; the right stick steps onto the tiles and from tile to tile.
    void floorByTheRightStick()
    {
        Game g;
        Pad p;
        auto on = [&](bool floorHalf) {
            const std::optional<ClickTarget> t = p.control.target();
            return t && (t->part >= kFloorHalf) == floorHalf;
        };
        std::optional<ClickTarget> first;
        p.player.tap("onto the floor", [&] { return g.ready(); }, PadButton::TiltDown)
            .tap("along the floor", [&] {
                if (!on(true))
                    return false;
                first = p.control.target();
                return true;
            }, PadButton::TiltRight)
            .tap("off the floor", [&] { return on(true) && !p.control.target()->sameAs(*first); }, PadButton::Up)
            .tap("on among the things", [&] { return on(false); }, PadButton::Down);
        QVERIFY2(g.play(p, false), qPrintable(p.player.where()));
        WAIT_VERIFY(on(false));
    }

    // The sticks pressed in: the left opens the hint book; the right shows
    // the hotspots for as long as it is held, and no longer once let go or
    // pulled out with it held.
    void sticksPressedIn_data()
    {
        QTest::addColumn<bool>("pullOut");
        QTest::newRow("let go") << false;
        QTest::newRow("pulled out while held") << true;
    }
    void sticksPressedIn()
    {
        QFETCH(bool, pullOut);
        Game g;
        Pad p;
        FloorView* floor = g.window.floor();
        p.player.tap("the book", [&] { return g.ready(); }, PadButton::LeftStick)
            .act("hold the right stick", [&] { return g.window.hints()->book() && g.window.hints()->book()->isVisible(); },
                 [&] { p.pad.button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, true); })
            .act("let go", [&] { return floor->revealing(); }, [&] {
                if (pullOut)
                    p.pad.unplug();
                else
                    p.pad.button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, false);
            });
        QVERIFY2(g.play(p, false), qPrintable(p.player.where()));
        WAIT_VERIFY(!floor->revealing());
        QVERIFY(!p.game.held(PadButton::RightStick));
    }

    // A quick tap of the south button clicks what the pointer rests on,
    // however seldom the game reads a pad lying still: held 50 ms, or
    // pressed and let go before the game could read either.
    void quickTapsClick_data()
    {
        QTest::addColumn<int>("holdMs");  // 0: let go at once
        QTest::newRow("a tap of 50 ms") << 50;
        QTest::newRow("pressed and let go between two reads") << 0;
    }
    void quickTapsClick()
    {
        QFETCH(int, holdMs);
        Owner owner;
        auto* button = new QPushButton(QStringLiteral("Go"), &owner);
        button->move(100, 100);
        button->show();
        QSignalSpy clicked(button, &QPushButton::clicked);
        Pad p;
        p.takeUp();
        p.player.tap("onto the button", [] { return true; }, PadButton::Down);
        p.player.start();
        QVERIFY(p.played());
        QVERIFY(p.rests(button));
        WAIT_COMPARE(p.game.interval(), Gamepad::kQuietMs);
        p.pad.button(SDL_CONTROLLER_BUTTON_A, true);
        if (holdMs > 0)
            QTimer::singleShot(holdMs, &owner, [&p] { p.pad.button(SDL_CONTROLLER_BUTTON_A, false); });
        else
            p.pad.button(SDL_CONTROLLER_BUTTON_A, false);
        WAIT_COMPARE(clicked.count(), 1);
    }

    // Pulled out mid-conversation while the d-pad is held: the pointer stops
    // where it was, the talk still waits, and plugged back in the pad goes on.
    void unplugLosesNothing()
    {
        Game g;
        Pad p;
        QPoint left;
        p.player.tap("on the floor", [&] { return g.window.stage().waiting(); }, PadButton::Down)
            .act("hold right", [&] { return g.window.stage().waiting(); }, [&] { p.pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); })
            .act("pull out", [&] { return p.game.held(PadButton::Right); }, [&] { p.pad.unplug(); })
            .act("plug back in", [&] { return p.game.connected() == 0; }, [&] {
                left = p.control.pointer();
                p.pad.plug();
            })
            .tap("go on", [&] { return p.game.connected() == 1; }, PadButton::East);
        QVERIFY(g.play(p, true));
        QCOMPARE(p.control.pointer(), left);
        QCOMPARE(g.state.ContinueFlag, 1);
    }
};

QTEST_MAIN(TestPadControl)
#include "test_pad_control.moc"
