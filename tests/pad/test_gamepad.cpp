#include <QtTest>
#include <QTemporaryDir>
#include <QLineF>
#include <QSet>

#include "pad/gamepad.h"
#include "support/fake_clock.h"
#include "support/virtual_pad.h"
#include "support/wait.h"

using namespace bramble;

Q_DECLARE_METATYPE(SDL_GameControllerButton)

namespace {

// A pad plugged in and found by a started Gamepad.
struct Plugged {
    VirtualPad pad;
    AheadClock clock;
    Gamepad game{clock};
    QSignalSpy pressed{&game, &Gamepad::pressed};
    QSignalSpy released{&game, &Gamepad::released};
    Plugged()
    {
        QVERIFY(game.start());
        WAIT_COMPARE(game.connected(), 1);
    }
    // Changes the pad, then waits until the game has read it.
    void button(SDL_GameControllerButton b, bool down, PadButton as)
    {
        pad.button(b, down);
        WAIT_COMPARE(game.held(as), down);
    }
};

PadButton at(const QSignalSpy& spy, int i) { return spy.at(i).at(0).value<PadButton>(); }

}  // namespace

// SDL's game controllers, read into the game's buttons, stick and pads.
class TestGamepad : public QObject {
    Q_OBJECT
private slots:
    // Each button by where it sits: the clicking one is south, whatever it
    // is called.
    void buttons_data()
    {
        QTest::addColumn<SDL_GameControllerButton>("sdl");
        QTest::addColumn<PadButton>("button");
        QTest::newRow("south") << SDL_CONTROLLER_BUTTON_A << PadButton::South;
        QTest::newRow("east") << SDL_CONTROLLER_BUTTON_B << PadButton::East;
        QTest::newRow("west") << SDL_CONTROLLER_BUTTON_X << PadButton::West;
        QTest::newRow("north") << SDL_CONTROLLER_BUTTON_Y << PadButton::North;
        QTest::newRow("back") << SDL_CONTROLLER_BUTTON_BACK << PadButton::Back;
        QTest::newRow("start") << SDL_CONTROLLER_BUTTON_START << PadButton::Start;
        QTest::newRow("left shoulder") << SDL_CONTROLLER_BUTTON_LEFTSHOULDER << PadButton::LeftShoulder;
        QTest::newRow("right shoulder") << SDL_CONTROLLER_BUTTON_RIGHTSHOULDER << PadButton::RightShoulder;
        QTest::newRow("left stick in") << SDL_CONTROLLER_BUTTON_LEFTSTICK << PadButton::LeftStick;
        QTest::newRow("right stick in") << SDL_CONTROLLER_BUTTON_RIGHTSTICK << PadButton::RightStick;
        QTest::newRow("up") << SDL_CONTROLLER_BUTTON_DPAD_UP << PadButton::Up;
        QTest::newRow("down") << SDL_CONTROLLER_BUTTON_DPAD_DOWN << PadButton::Down;
        QTest::newRow("left") << SDL_CONTROLLER_BUTTON_DPAD_LEFT << PadButton::Left;
        QTest::newRow("right") << SDL_CONTROLLER_BUTTON_DPAD_RIGHT << PadButton::Right;
    }
    void buttons()
    {
        QFETCH(SDL_GameControllerButton, sdl);
        QFETCH(PadButton, button);
        Plugged p;
        p.button(sdl, true, button);
        WAIT_COMPARE(p.pressed.count(), 1);
        QCOMPARE(at(p.pressed, 0), button);
        p.button(sdl, false, button);
        WAIT_COMPARE(p.released.count(), 1);
        QCOMPARE(at(p.released, 0), button);
        QCOMPARE(p.pressed.count(), 1);
    }

    // A trigger is a button pulled past half way, let go below a quarter:
    // a finger resting on it between the two changes nothing.
    void triggers_data()
    {
        QTest::addColumn<QList<int>>("pulls");  // from 0 (at rest) to 100 (all the way)
        QTest::addColumn<QList<bool>>("held");  // after each
        QTest::addColumn<int>("presses");
        QTest::newRow("a light touch") << QList<int>{40} << QList<bool>{false} << 0;
        QTest::newRow("past half way") << QList<int>{60} << QList<bool>{true} << 1;
        QTest::newRow("eased back, still past a quarter") << QList<int>{60, 30, 60} << QList<bool>{true, true, true} << 1;
        QTest::newRow("let go below a quarter") << QList<int>{60, 20} << QList<bool>{true, false} << 1;
        QTest::newRow("pulled twice") << QList<int>{100, 0, 100} << QList<bool>{true, false, true} << 2;
    }
    void triggers()
    {
        QFETCH(QList<int>, pulls);
        QFETCH(QList<bool>, held);
        QFETCH(int, presses);
        Plugged p;
        for (int i = 0; i < pulls.size(); ++i) {
            // The axis runs from its minimum at rest to its maximum.
            p.pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN + pulls[i] * 65535 / 100);
            // SDL reports in order: once a press made after the pull is read,
            // so is the pull.
            p.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, PadButton::LeftShoulder);
            p.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false, PadButton::LeftShoulder);
            QCOMPARE(p.game.held(PadButton::RightTrigger), held[i]);
        }
        auto triggerPresses = [&] {
            int n = 0;
            for (int i = 0; i < p.pressed.count(); ++i)
                n += at(p.pressed, i) == PadButton::RightTrigger;
            return n;
        };
        WAIT_COMPARE(p.pressed.count(), pulls.size() + presses);  // the shoulder's and the trigger's
        QCOMPARE(triggerPresses(), presses);
        QVERIFY(!p.game.held(PadButton::LeftTrigger));
    }

    // The right stick pushed is a button for each way, pressed past half
    // way and let go below a quarter, as a trigger.
    void rightStick_data()
    {
        QTest::addColumn<QPointF>("push");  // raw, each axis in [-1, 1]
        QTest::addColumn<QList<PadButton>>("held");
        QTest::newRow("resting a little off the middle") << QPointF(0.2, -0.2) << QList<PadButton>{};
        QTest::newRow("up") << QPointF(0, -1) << QList<PadButton>{PadButton::TiltUp};
        QTest::newRow("down") << QPointF(0, 0.7) << QList<PadButton>{PadButton::TiltDown};
        QTest::newRow("left") << QPointF(-0.6, 0) << QList<PadButton>{PadButton::TiltLeft};
        QTest::newRow("right") << QPointF(1, 0.1) << QList<PadButton>{PadButton::TiltRight};
        QTest::newRow("down and right") << QPointF(0.8, 0.8) << QList<PadButton>{PadButton::TiltDown, PadButton::TiltRight};
    }
    void rightStick()
    {
        QFETCH(QPointF, push);
        QFETCH(QList<PadButton>, held);
        Plugged p;
        p.pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, static_cast<int>(push.x() * 32767));
        p.pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, static_cast<int>(push.y() * 32767));
        p.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, PadButton::LeftShoulder);
        for (PadButton b : {PadButton::TiltUp, PadButton::TiltDown, PadButton::TiltLeft, PadButton::TiltRight})
            QCOMPARE(p.game.held(b), held.contains(b));
        QVERIFY(p.game.stick().isNull());  // the left stick steers the pointer, not this one
        p.pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
        p.pad.axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
        p.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false, PadButton::LeftShoulder);
        for (PadButton b : held)
            QVERIFY(!p.game.held(b));
        WAIT_COMPARE(p.released.count(), held.size() + 1);
    }

    // The stick steers past a dead zone in the middle, from nothing at its
    // edge to full at the rim; it says when it comes back to rest.
    void stick_data()
    {
        QTest::addColumn<QPointF>("lean");      // raw, each axis in [-1, 1]
        QTest::addColumn<QPointF>("steering");  // what the game makes of it
        QTest::newRow("resting a little off the middle") << QPointF(0.2, -0.1) << QPointF(0, 0);
        QTest::newRow("all the way right") << QPointF(1, 0) << QPointF(1, 0);
        QTest::newRow("half way up past the dead zone") << QPointF(0, -0.625) << QPointF(0, -0.5);
        QTest::newRow("down and left") << QPointF(-0.6, 0.8) << QPointF(-0.6, 0.8);
    }
    void stick()
    {
        QFETCH(QPointF, lean);
        QFETCH(QPointF, steering);
        Plugged p;
        QSignalSpy leaning(&p.game, &Gamepad::leaning);
        QSignalSpy rested(&p.game, &Gamepad::rested);
        p.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, static_cast<int>(lean.x() * 32767));
        p.pad.axis(SDL_CONTROLLER_AXIS_LEFTY, static_cast<int>(lean.y() * 32767));
        p.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, PadButton::LeftShoulder);
        const QPointF read = p.game.stick();
        QVERIFY2(QLineF(read, steering).length() < 0.01,
                 qPrintable(QStringLiteral("%1, %2").arg(read.x()).arg(read.y())));
        if (steering.isNull()) {
            QCOMPARE(leaning.count(), 0);
            return;
        }
        WAIT_VERIFY(leaning.count() >= 2);  // read after read while it leans
        QVERIFY(leaning.last().at(1).toDouble() > 0);
        p.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        p.pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        WAIT_COMPARE(rested.count(), 1);
        QVERIFY(p.game.stick().isNull());
    }

    // A pad pulled out lets go of all it held, and the game looks for pads
    // again; plugged back in, it plays on.
    void unplugAndBackIn()
    {
        Plugged p;
        QSignalSpy plugged(&p.game, &Gamepad::plugged);
        QSignalSpy rested(&p.game, &Gamepad::rested);
        p.button(SDL_CONTROLLER_BUTTON_A, true, PadButton::South);
        p.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, PadButton::Left);
        p.pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
        WAIT_VERIFY(!p.game.stick().isNull());
        QCOMPARE(p.game.interval(), Gamepad::kReadMs);

        p.pad.unplug();
        WAIT_COMPARE(p.game.connected(), 0);
        WAIT_COMPARE(p.released.count(), 2);
        QCOMPARE(QSet<PadButton>({at(p.released, 0), at(p.released, 1)}), QSet<PadButton>({PadButton::South, PadButton::Left}));
        // Let go by the pad's going, not by the player.
        QVERIFY(p.released.at(0).at(1).toBool() && p.released.at(1).at(1).toBool());
        QVERIFY(!p.game.held(PadButton::South) && !p.game.held(PadButton::Left));
        QCOMPARE(rested.count(), 1);
        QCOMPARE(plugged.count(), 1);
        QCOMPARE(plugged.last().at(0).toInt(), 0);
        QCOMPARE(p.game.interval(), Gamepad::kQuietMs);

        p.pad.plug();
        WAIT_COMPARE(p.game.connected(), 1);
        QCOMPARE(plugged.last().at(0).toInt(), 1);
        p.button(SDL_CONTROLLER_BUTTON_B, true, PadButton::East);
        WAIT_COMPARE(p.pressed.count(), 3);
        QCOMPARE(at(p.pressed, 2), PadButton::East);
    }

    // With no pad, only the looks for one wake the game; a change among
    // the devices has it look often for a while, until SDL has the new pad.
    void lookingForPads()
    {
        QTemporaryDir devices;
        AheadClock clock;
        Gamepad game(clock);
        QCOMPARE(game.interval(), 0);  // nothing reads before the start
        QVERIFY(game.start(devices.path()));
        QCOMPARE(game.connected(), 0);
        QCOMPARE(game.interval(), Gamepad::kQuietMs);
        QFile device(devices.filePath(QStringLiteral("event7")));
        QVERIFY(device.open(QIODevice::WriteOnly));
        WAIT_COMPARE(game.interval(), Gamepad::kSoonMs);
        WAIT_COMPARE(game.interval(), Gamepad::kQuietMs);
    }

    // A look for pads is taken in passing, when the program is up for
    // something else (here the test's own waiting, every few milliseconds),
    // but no sooner than its time.
    void lookInPassing()
    {
        VirtualPad pad;
        pad.unplug();
        AheadClock clock;
        Gamepad game(clock);
        QVERIFY(game.start(QString()));
        QElapsedTimer since;
        since.start();
        pad.plug();
        // The test's waiting wakes the program every 50 ms: before its time
        // by the game's clock, no wake looks...
        QVERIFY(!QTest::qWaitFor([&] { return game.connected() == 1; }, 200));
        // ...and once it is time, the next wake does, well before the quiet
        // look would come (the clock moved on, the quiet timer did not).
        clock.ahead += Gamepad::kLookoutMs;
        WAIT_COMPARE(game.connected(), 1);
        QVERIFY2(since.elapsed() < Gamepad::kQuietMs, qPrintable(QString::number(since.elapsed())));
    }

    // Read at the display's pace while in use (a pad just plugged in is
    // about to be); once still, no more often than it looks for pads.
    void pace()
    {
        Plugged p;
        QCOMPARE(p.game.interval(), Gamepad::kReadMs);
        p.clock.ahead += Gamepad::kSettleMs - 100;
        QVERIFY(!QTest::qWaitFor([&] { return p.game.interval() != Gamepad::kReadMs; }, 50));
        p.clock.ahead += 100;
        WAIT_COMPARE(p.game.interval(), Gamepad::kQuietMs);
        p.pad.button(SDL_CONTROLLER_BUTTON_A, true);
        WAIT_VERIFY(p.game.held(PadButton::South));
        QCOMPARE(p.game.interval(), Gamepad::kReadMs);
        p.button(SDL_CONTROLLER_BUTTON_A, false, PadButton::South);
        p.clock.ahead += Gamepad::kSettleMs;
        WAIT_COMPARE(p.game.interval(), Gamepad::kQuietMs);
    }

    // A tap however quick, made while the pad lies still and is read only
    // every few seconds, is one press and one letting go, in order: held
    // 50 ms, and pressed and let go between two reads. SDL's news of the
    // press has the game read at once.
    void quickTaps_data()
    {
        QTest::addColumn<int>("holdMs");  // 0: let go before the game could read
        QTest::newRow("a tap of 50 ms") << 50;
        QTest::newRow("pressed and let go between two reads") << 0;
    }
    void quickTaps()
    {
        QFETCH(int, holdMs);
        Plugged p;
        p.clock.ahead += Gamepad::kSettleMs;
        WAIT_COMPARE(p.game.interval(), Gamepad::kQuietMs);
        p.pad.button(SDL_CONTROLLER_BUTTON_A, true);
        if (holdMs > 0) {
            // Only what is queued already runs here, not the quiet wait.
            QCoreApplication::sendPostedEvents();
            QVERIFY2(p.game.held(PadButton::South), "the press waits for the next read");
            QTimer::singleShot(holdMs, &p.game, [&p] { p.pad.button(SDL_CONTROLLER_BUTTON_A, false); });
        } else {
            p.pad.button(SDL_CONTROLLER_BUTTON_A, false);
        }
        WAIT_COMPARE(p.released.count(), 1);
        QCOMPARE(p.pressed.count(), 1);
        QCOMPARE(at(p.pressed, 0), PadButton::South);
        QCOMPARE(at(p.released, 0), PadButton::South);
        QVERIFY(!p.released.at(0).at(1).toBool());
        QVERIFY(!p.game.held(PadButton::South));
    }

    // Held, a button keeps the pad in use however long: its letting go is
    // read at once.
    void heldStaysInUse()
    {
        Plugged p;
        p.button(SDL_CONTROLLER_BUTTON_DPAD_UP, true, PadButton::Up);
        p.clock.ahead += Gamepad::kSettleMs + 500;
        QVERIFY(!QTest::qWaitFor([&] { return p.game.interval() != Gamepad::kReadMs; }, 100));
        p.pad.button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
        WAIT_VERIFY(!p.game.held(PadButton::Up));
    }
};

QTEST_MAIN(TestGamepad)
#include "test_gamepad.moc"
