#include <QtTest>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "core/game_state.h"
#include "core/random.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "interaction/saving.h"
#include "keys/one_click.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "panels/message_box.h"
#include "scenes/about_box.h"
#include "scenes/startup_scene.h"
#include "support/cards.h"
#include "support/shown_game.h"
#include "support/fake_clock.h"
#include "support/wait.h"

using namespace bramble;

namespace {

// Where a press lands: a widget and a point in it.
struct Spot {
    QWidget* widget = nullptr;
    QPoint at;
    bool ready() const { return widget && widget->isVisible() && widget->window()->windowHandle(); }
};
Spot Centre(QWidget* w) { return {w, w ? w->rect().center() : QPoint()}; }

QMessageBox* OpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}
Spot BoxButton(QMessageBox::StandardButton which)
{
    QMessageBox* box = OpenBox();
    return Centre(box ? box->button(which) : nullptr);
}

// A left press or release as the window system sends it, at its own time:
// Qt makes a double-click of two presses close enough in time and place.
// `screenAt`, where given, is where the pointer stands on the screen: a
// window that opened under a pointer that has not moved.
void Send(const Spot& spot, QEvent::Type type, int timestamp, std::optional<QPoint> screenAt = {})
{
    QWidget* top = spot.widget->window();
    const QPoint local = spot.widget->mapTo(top, spot.at);
    qt_handleMouseEvent(top->windowHandle(), local, screenAt.value_or(top->mapToGlobal(local)),
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton, type,
                        Qt::NoModifier, timestamp);
}

// A window with one button that opens the window of a row, as the game's
// own button or word would.
struct Opener {
    QWidget window;
    QPushButton* button = new QPushButton(QStringLiteral("Open"), &window);
    explicit Opener(std::function<void()> open)
    {
        QObject::connect(button, &QPushButton::clicked, &window, std::move(open));
        window.resize(200, 100);
        button->setGeometry(50, 30, 100, 40);
        // In the middle of the screen, where the credits and a card open.
        const QPoint middle = window.screen()->geometry().center();
        window.move(middle - button->geometry().center());
        window.show();
    }
};

}  // namespace

class TestOneClick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { IgnoreTheRestOfADoubleClick(*qApp); }

    // A double-click whose first click opens a box or a dialog: the second
    // press, the double-click and the release that follow land in the new
    // window and must answer nothing there. Once the double-click is over, a
    // click there counts again.
    void theRestOfADoubleClickAnswersNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Quit? from the title menu") << "title quit";
        QTest::newRow("the New Game dialog from the title menu") << "title new game";
        QTest::newRow("No Name? over the New Game dialog") << "no name";
        QTest::newRow("Save? after Yes to Quit?") << "quitting";
        QTest::newRow("Save? from the Save Game button") << "save button";
        QTest::newRow("Not Saved") << "not saved";
        QTest::newRow("the Load Game dialog") << "load dialog";
        QTest::newRow("Not Loaded") << "not loaded";
        QTest::newRow("the credits") << "credits";
        QTest::newRow("a chapter card") << "card";
    }
    void theRestOfADoubleClickAnswersNothing()
    {
        QFETCH(QString, window);
        GameState state;
        FixedClock fixed;
        FakeClock clock;
        Random random(1);
        QTemporaryDir saves;

        // What the row sets up, where its first click goes, where the
        // second press lands, and whether it answered there.
        std::function<void()> start = [] {};
        std::function<Spot()> first, second;
        std::function<bool()> answered;
        std::function<void()> finish;  // closes what opened, the ordinary way
        std::unique_ptr<QWidget> owner;
        bool dismissed = false;  // a card, by the player
        std::unique_ptr<Opener> opener;
        QPointer<QMessageBox> box;  // the box the second press lands in
        const auto aBox = [&](const QString& text, const QString& title) {
            opener = std::make_unique<Opener>([&, text, title] {
                AskBox(&opener->window, text, title, Buttons::Ok);
            });
            first = [&] { return Centre(opener->button); };
            second = [] { return BoxButton(QMessageBox::Ok); };
        };

        if (window.startsWith(QLatin1String("title"))) {
            auto* menu = new TitleMenu(state, fixed, random);
            owner.reset(menu);
            menu->show();
            const int word = window == "title quit" ? 2 : 0;
            first = [menu, word] { return Spot{menu, menu->word(word).place.center()}; };
            if (word == 2) {
                second = [] { return BoxButton(QMessageBox::Yes); };
            } else {
                second = [] {
                    auto* d = qobject_cast<NewGameDialog*>(QApplication::activeModalWidget());
                    return Centre(d ? d->goButton() : nullptr);
                };
                // Go with no name would ask "No Name?"; still there is answer enough.
                answered = [] { return !qobject_cast<NewGameDialog*>(QApplication::activeModalWidget()); };
                finish = [] {
                    if (auto* d = qobject_cast<NewGameDialog*>(QApplication::activeModalWidget()))
                        d->reject();
                };
            }
        } else if (window == "no name") {
            auto* dialog = new NewGameDialog;
            owner.reset(dialog);
            dialog->show();
            first = [dialog] { return Centre(dialog->goButton()); };
            second = [] { return BoxButton(QMessageBox::Ok); };
        } else if (window == "quitting" || window == "save button") {
            auto* main = new MainWindow(state, random, clock);
            owner.reset(main);
            main->setSaveDirectory(saves.path());
            PlaysCards(*main);
            {
                CardDismisser player;
                QVERIFY(OpenWindow(*main));
            }
            main->show();
            QVERIFY(Exposed(main));
            if (window == "quitting") {
                // Closing asks "Quit?"; its Yes is the first click.
                start = [main] { main->close(); };
                first = [] {
                    QMessageBox* quit = OpenBox();
                    return quit && quit->text() == QLatin1String("Quit?") ? BoxButton(QMessageBox::Yes) : Spot{};
                };
            } else {
                first = [main] { return Centre(main->sideBar()->saveButton()); };
            }
            second = [] {
                QMessageBox* save = OpenBox();
                return save && save->windowTitle() != QLatin1String("Confirm") ? BoxButton(QMessageBox::Yes) : Spot{};
            };
        } else if (window == "not saved") {
            aBox(QStringLiteral("The disk is full.\nYour game has not been saved."), QStringLiteral("Not Saved"));
        } else if (window == "not loaded") {
            aBox(QStringLiteral("Ada.QSV cannot be loaded.\nIt is too short."), QStringLiteral("Not Loaded"));
        } else if (window == "load dialog") {
            opener = std::make_unique<Opener>([&] {
                LoadDialog dialog(saves.path(), &opener->window);
                dialog.exec();
            });
            first = [&] { return Centre(opener->button); };
            // A save under the pointer: a double-click on it loads it.
            GameState saved;
            saved.PlayerName = QStringLiteral("Robin");
            QString why;
            QVERIFY2(WriteSaveFile(saves.path(), saved, &why), qPrintable(why));
            second = [] {
                auto* d = qobject_cast<LoadDialog*>(QApplication::activeModalWidget());
                if (!d || !d->fileList()->count())
                    return Spot{};
                QListWidget* list = d->fileList();
                return Spot{list->viewport(), list->visualItemRect(list->item(0)).center()};
            };
            // Even a press that only chooses a save is an answer the player never gave.
            answered = [] {
                auto* d = qobject_cast<LoadDialog*>(QApplication::activeModalWidget());
                return !d || !d->fileList()->selectedItems().isEmpty() || OpenBox();
            };
            finish = [] {
                if (auto* d = qobject_cast<LoadDialog*>(QApplication::activeModalWidget()))
                    d->reject();
            };
        } else if (window == "credits") {
            auto about = std::make_shared<QPointer<AboutBox>>();
            opener = std::make_unique<Opener>([about] {
                *about = new AboutBox;
                (*about)->show();
            });
            first = [&] { return Centre(opener->button); };
            second = [about] { return Centre(*about && (*about)->isVisible() ? about->data() : nullptr); };
            answered = [about] { return !*about || !(*about)->isVisible(); };
            finish = [about] { delete about->data(); };  // closing it would end the program
        } else if (window == "card") {
            auto* scene = new StartupScene(clock, random);
            owner.reset(scene);
            opener = std::make_unique<Opener>([scene, &dismissed] { dismissed = scene->play(2); });
            first = [&] { return Centre(opener->button); };
            second = [scene] { return scene->playing() && scene->isVisible() ? Centre(scene) : Spot{}; };
            // Told by what play() returns: abandoned, or dismissed before that.
            answered = [] { return false; };
            finish = [scene] { scene->abandon(); };
        }
        // A message box: answered once it is gone; closed by No, or OK.
        if (!answered)
            answered = [&box] { return !box || !box->isVisible(); };
        if (!finish)
            finish = [&box] {
                if (box && box->isVisible())
                    (box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok))->click();
            };

        // The double-click, in the window system's time: 80 ms a step, well
        // inside the double-click time.
        const int t = QTest::lastMouseTimestamp + 100000;
        QTest::lastMouseTimestamp = t + 100000;  // later clicks of other tests stand alone
        bool firstDone = false, secondDone = false, wasAnswered = false, extra = false;
        QPoint pointer;  // where the first press was, on the screen
        QTimer firstClick, secondHalf, rescue;
        QObject::connect(&firstClick, &QTimer::timeout, [&] {
            const Spot spot = first();
            if (firstDone || !spot.ready())
                return;
            firstDone = true;
            firstClick.stop();
            pointer = spot.widget->mapToGlobal(spot.at);
            Send(spot, QEvent::MouseButtonPress, t);
            Send(spot, QEvent::MouseButtonRelease, t + 80);  // opens the window; a modal one runs in here
        });
        QObject::connect(&secondHalf, &QTimer::timeout, [&] {
            const Spot spot = second();
            if (!firstDone || secondDone || !spot.ready())
                return;
            secondDone = true;
            secondHalf.stop();
            box = OpenBox();
            // The pointer has not moved; what opened lies under it.
            Send(spot, QEvent::MouseButtonPress, t + 160, pointer);
            Send(spot, QEvent::MouseButtonRelease, t + 240, pointer);
            QCoreApplication::processEvents();
            wasAnswered = answered() || extra;
            finish();
        });
        // A box the second press raised is answered and noted.
        QObject::connect(&rescue, &QTimer::timeout, [&] {
            QMessageBox* raised = OpenBox();
            if (secondDone && raised && raised != box) {
                extra = true;
                raised->reject();
            }
        });
        for (QTimer* timer : {&firstClick, &secondHalf, &rescue})
            timer->start(5);
        start();
        WAIT_VERIFY(secondDone && !OpenBox());
        wasAnswered = wasAnswered || dismissed;
        QVERIFY2(!wasAnswered, "the rest of the double-click answered the window that opened");
    }

    // Two quick presses are no double-click when they are far apart, or when
    // a key came between them (the key raised the box): the second press is
    // a click of its own and answers the box.
    void aClickOfItsOwn_data()
    {
        QTest::addColumn<bool>("keyBetween");
        QTest::newRow("a quick press elsewhere") << false;
        QTest::newRow("a key between the presses") << true;
    }
    void aClickOfItsOwn()
    {
        QFETCH(bool, keyBetween);
        Opener opener([&] { AskBox(&opener.window, QStringLiteral("The disk is full."), QStringLiteral("Not Saved"),
                                   Buttons::Ok); });
        QVERIFY(Exposed(&opener.window));
        const int t = QTest::lastMouseTimestamp + 100000;
        QTest::lastMouseTimestamp = t + 100000;
        const Spot first = Centre(opener.button);
        const QPoint pointer = first.widget->mapToGlobal(first.at);
        bool pressed = false, answered = false;
        QTimer second;
        QObject::connect(&second, &QTimer::timeout, [&] {
            const Spot ok = BoxButton(QMessageBox::Ok);
            if (pressed || !ok.ready())
                return;
            pressed = true;
            second.stop();
            QPointer<QMessageBox> box = OpenBox();
            std::optional<QPoint> at;
            if (keyBetween) {
                QTest::keyClick(box, Qt::Key_Shift);
                at = pointer;  // the very spot of the first press
            } else {
                const QPoint far = ok.widget->mapToGlobal(ok.at);
                QVERIFY((far - pointer).manhattanLength() > QGuiApplication::styleHints()->mouseDoubleClickDistance());
            }
            Send(ok, QEvent::MouseButtonPress, t + 160, at);
            Send(ok, QEvent::MouseButtonRelease, t + 240, at);
            QCoreApplication::processEvents();
            answered = !box || !box->isVisible();
            if (box)
                box->reject();
        });
        second.start(5);
        QTimer::singleShot(WaitMs(), [] {
            if (QMessageBox* box = OpenBox())
                box->reject();  // never reached: fail, not hang
        });
        Send(first, QEvent::MouseButtonPress, t);
        Send(first, QEvent::MouseButtonRelease, t + 80);
        WAIT_VERIFY(pressed && !OpenBox());
        QVERIFY2(answered, "a click of its own was taken for the rest of a double-click");
    }

    // The pad's clicks carry no time of the window system: two in a row are
    // two clicks, and the second answers the box the first opened.
    void clicksWithoutATimeAreNoDoubleClick()
    {
        bool closed = false;
        Opener opener([&] { closed = AskBox(&opener.window, QStringLiteral("Quit?"), QStringLiteral("Confirm"),
                                            Buttons::YesNo) == Answer::Yes; });
        const auto click = [](const Spot& spot) {
            QWidget* top = spot.widget->window();
            const QPointF local = spot.widget->mapTo(top, spot.at);
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent event(type, local, local, top->mapToGlobal(local), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(top->windowHandle(), &event);
            }
        };
        QVERIFY(Exposed(&opener.window));
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (BoxButton(QMessageBox::Yes).ready()) {
                answer.stop();
                click(BoxButton(QMessageBox::Yes));
            }
        });
        answer.start(5);
        QTimer::singleShot(WaitMs(), [] {
            if (QMessageBox* box = OpenBox())
                box->reject();  // never answered: fail, not hang
        });
        click(Centre(opener.button));
        QVERIFY(closed);
    }

    // A window a key opened, after a click, opened on no double-click: a
    // quick click on it right after is a click of its own.
    void aWindowAKeyOpenedTakesTheNextClick()
    {
        bool yes = false;
        Opener opener([] {});
        QVERIFY(Exposed(&opener.window));
        Send(Centre(opener.button), QEvent::MouseButtonPress, 5000);
        Send(Centre(opener.button), QEvent::MouseButtonRelease, 5080);
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (BoxButton(QMessageBox::Yes).ready()) {
                answer.stop();
                Send(BoxButton(QMessageBox::Yes), QEvent::MouseButtonPress, 5160);
                Send(BoxButton(QMessageBox::Yes), QEvent::MouseButtonRelease, 5240);
            }
        });
        answer.start(5);
        QTimer::singleShot(WaitMs(), [] {
            if (QMessageBox* box = OpenBox())
                box->reject();  // never answered: fail, not hang
        });
        // The key that asks, as Ctrl+Q does.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
        QCoreApplication::sendEvent(&opener.window, &key);
        yes = AskBox(&opener.window, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo) == Answer::Yes;
        QVERIFY(yes);
    }
};

QTEST_MAIN(TestOneClick)
#include "test_one_click.moc"
