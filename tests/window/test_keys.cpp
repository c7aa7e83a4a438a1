#include <QtTest>

#include "core/random.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "window/arrow_box.h"
#include "window/floor_view.h"
#include "window/conversation_log.h"
#include "window/main_window.h"
#include "window/spoken_lines.h"
#include "window/talk_box.h"

using namespace bramble;

Q_DECLARE_METATYPE(Qt::Key)

namespace {

struct Window {
    GameState state;
    Random random{0};
    FakeClock clock;
    MainWindow window{state, random, clock};
    explicit Window(int room = 1)
    {
        state[Item::Needle] = kCarried;  // under way: no card
        state.CurrentRoom = room;
        QVERIFY(window.open());
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&window, key, mods); }
    // Runs `act` while a conversation waits; ends the wait if it is still on.
    // Returns whether the wait ended by `act` itself.
    bool duringWait(const std::function<void()>& act)
    {
        bool endedByAct = false;
        QTimer::singleShot(0, &window, [&] {
            QSignalSpy went(&window, &MainWindow::continued);
            act();
            endedByAct = went.count() == 1;
            if (!endedByAct)
                QTest::mouseClick(window.talkBox()->marker(), Qt::LeftButton);
        });
        const PointerStyle saved = window.BeginWait();
        WaitForContinue(window.session());
        window.EndWait(saved);
        return endedByAct;
    }
};

// A machine without any speech engine.
class NoVoice : public Voice {
public:
    bool present() const override { return false; }
    void start() override { emit failed(); }
    void speak(const QString&, const Delivery&) override {}
    void stop() override {}
};

}  // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // The side bar's actions, also while the talk waits, as their buttons.
    void actionKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<int>("action");
        QTest::newRow("L") << Qt::Key_L << false << int(kLook);
        QTest::newRow("T") << Qt::Key_T << false << int(kTake);
        QTest::newRow("I") << Qt::Key_I << false << int(kInteract);
        QTest::newRow("U") << Qt::Key_U << false << int(kUse);
        QTest::newRow("T while the talk waits") << Qt::Key_T << true << int(kTake);
        QTest::newRow("a key of no action") << Qt::Key_X << false << int(kNoAction);
    }
    void actionKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, waiting);
        QFETCH(int, action);
        Window w;
        if (waiting)
            w.duringWait([&] { w.press(key); });
        else
            w.press(key);
        QCOMPARE(int(w.state.CurrentAction), action);
    }

    // The keypad's diagonals are the exits, where the arrow shows and
    // nothing waits; other keys with the same names are not.
    void exitKeys_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<int>("after");
        QTest::newRow("9 up-right") << 1 << Qt::Key_9 << true << false << 2;
        QTest::newRow("1 down-left") << 2 << Qt::Key_1 << true << false << 1;
        QTest::newRow("7 up-left") << 3 << Qt::Key_7 << true << false << 11;
        QTest::newRow("3 down-right") << 3 << Qt::Key_3 << true << false << 8;
        QTest::newRow("Page Up, NumLock off") << 1 << Qt::Key_PageUp << true << false << 2;
        QTest::newRow("a hidden way") << 1 << Qt::Key_7 << true << false << 1;
        QTest::newRow("while the talk waits") << 1 << Qt::Key_9 << true << true << 1;
        QTest::newRow("9 off the keypad") << 1 << Qt::Key_9 << false << false << 1;
    }
    void exitKeys()
    {
        QFETCH(int, room);
        QFETCH(Qt::Key, key);
        QFETCH(bool, keypad);
        QFETCH(bool, waiting);
        QFETCH(int, after);
        Window w(room);
        const Qt::KeyboardModifiers mods = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        if (waiting)
            w.duringWait([&] { w.press(key, mods); });
        else
            w.press(key, mods);
        QCOMPARE(w.state.CurrentRoom, after);
        QCOMPARE(w.window.floor()->room().room, after);
    }

    void continueKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("continues");
        QTest::newRow("Space") << Qt::Key_Space << true;
        QTest::newRow("Enter") << Qt::Key_Return << true;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << true;
        QTest::newRow("L does not") << Qt::Key_L << false;
    }
    void continueKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, continues);
        Window w;
        QCOMPARE(w.duringWait([&] { w.press(key); }), continues);
        // With nothing waiting the same key changes nothing.
        w.press(key);
        QCOMPARE(w.state.ContinueFlag, 1);
    }

    // Page Up and Page Down step the current object through the column,
    // also while the talk waits.
    void inventoryKeys()
    {
        Window w;
        w.state[Item::Matches] = kCarried;
        w.state[Item::Idol] = kCarried;
        QList<int> chosen;
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp})
            w.press(key), chosen << w.state.SelectedItem;
        QCOMPARE(chosen, (QList<int>{0, 2, 5, 2, 0}));
        w.duringWait([&] { w.press(Qt::Key_PageDown); });
        QCOMPARE(int(w.state.SelectedItem), 2);
        QCOMPARE(w.window.inventory().current, 2);
    }

    void panelKeys()
    {
        Window w;
        w.press(Qt::Key_F1);
        QVERIFY(w.window.helpPanel() && w.window.helpPanel()->isVisible());
        QVERIFY(qobject_cast<QLabel*>(w.window.helpPanel())->text().contains(QStringLiteral("Page Up")));
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.helpPanel()->isVisible());
        w.press(Qt::Key_F11);
        QVERIFY(w.window.isFullScreen());
        w.press(Qt::Key_F11);
        QVERIFY(!w.window.isFullScreen());
    }

    // H shows the talk so far; F2 with no voice on the machine says so once,
    // in the narrator's line, and stays off.
    void logAndSpeechKeys()
    {
        Window w;
        w.window.setSpokenLines(new SpokenLines(std::make_unique<NoVoice>()));
        w.press(Qt::Key_F2);
        const QString noVoice = w.window.talkBox()->speechLabel(1)->text();
        QVERIFY2(noVoice.contains(QStringLiteral("no voice")), qPrintable(noVoice));
        QVERIFY(!w.window.spokenLines()->isOn());
        w.press(Qt::Key_H);
        QVERIFY(w.window.log()->isVisible());
        QCOMPARE(w.window.log()->lines(),
                 (QStringList{QStringLiteral("Pelwin: Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."),
                              QStringLiteral("Pelwin: ") + noVoice}));
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.log()->isVisible());
    }

    // Tab held names the props and lights the ways out; let go, the room is
    // exactly as it was.
    void theHotspotReveal()
    {
        Window w(9);
        const QImage before = w.window.grab().toImage();
        QTest::keyPress(&w.window, Qt::Key_Tab);
        QVERIFY(w.window.floor()->revealing());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.window.arrowBox()->arrow(i)->highlighted(), true);
        const QImage during = w.window.grab().toImage();
        QVERIFY(during != before);
        // The yellow rim runs round the prop, and its name is under it.
        const QRect prop = w.window.floor()->propRect(0);
        int yellow = 0;
        for (int y = prop.top(); y <= prop.bottom(); ++y)
            for (int x = prop.left(); x <= prop.right(); ++x)
                yellow += during.pixelColor(x, y) == QColor(255, 220, 64);
        QVERIFY2(yellow > 40, qPrintable(QString::number(yellow)));
        QTest::keyRelease(&w.window, Qt::Key_Tab);
        QVERIFY(!w.window.floor()->revealing());
        QCOMPARE(w.window.grab().toImage(), before);
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
