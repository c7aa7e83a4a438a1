#include <QtTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QScrollBar>

#include "core/language.h"
#include "core/random.h"
#include "core/speakers.h"
#include "drawing/picture_store.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "interaction/inventory.h"
#include "keys/keyboard_focus.h"
#include "keys/target_focus.h"
#include "panels/conversation_log.h"
#include "panels/help_panel.h"
#include "speech/reading_aloud.h"
#include "speech/spoken_lines.h"
#include "story/hints.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "support/scene_wait.h"

using namespace bramble;

Q_DECLARE_METATYPE(Qt::Key)

namespace {

struct Window : ShownGame {
    explicit Window(int room = 1)
    {
        state.CurrentRoom = room;
        QVERIFY(show());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&window, key, mods); }
    // Runs `act` while a conversation waits; ends the wait if it is still on.
    // Returns whether the wait ended by `act` itself.
    bool duringWait(const std::function<void()>& act)
    {
        bool endedByAct = false;
        QTimer::singleShot(0, &window, [&] {
            QSignalSpy went(&window.stage(), &WindowStage::continued);
            act();
            endedByAct = went.count() == 1;
            if (!endedByAct)
                QTest::mouseClick(window.talkBox()->marker(), Qt::LeftButton);
        });
        PlayAWait(window.session());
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
        QTest::addColumn<int>("holding");  // the current object, -1 none
        QTest::addColumn<int>("action");
        QTest::addColumn<QImage>("pointer");  // the pointer over the floor; null: the system's arrow
        PictureStore& store = PictureStore::instance();
        auto picture = [](const QCursor& c) { return c.pixmap().toImage(); };
        QTest::newRow("L") << Qt::Key_L << false << -1 << int(kLook) << picture(store.pointerCursor(1));
        QTest::newRow("T") << Qt::Key_T << false << -1 << int(kTake) << picture(store.pointerCursor(2));
        QTest::newRow("I") << Qt::Key_I << false << -1 << int(kInteract) << picture(store.pointerCursor(3));
        QTest::newRow("U") << Qt::Key_U << false << -1 << int(kUse) << picture(store.pointerCursor(0));
        QTest::newRow("U holding the banana") << Qt::Key_U << false << Index(Item::Banana) << int(kUse)
                                              << picture(store.itemCursor(Index(Item::Banana)));
        QTest::newRow("T while the talk waits") << Qt::Key_T << true << -1 << int(kTake) << picture(store.pointerCursor(2));
        QTest::newRow("a key of no action") << Qt::Key_X << false << -1 << int(kNoAction) << QImage();
    }
    void actionKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, waiting);
        QFETCH(int, holding);
        QFETCH(int, action);
        QFETCH(QImage, pointer);
        Window w;
        if (holding >= 0) {
            w.state[static_cast<Item>(holding)] = kCarried;
            QTest::mouseClick(w.window.sideBar()->itemSlot(holding), Qt::LeftButton);
        }
        if (waiting)
            w.duringWait([&] { w.press(key); });
        else
            w.press(key);
        QCOMPARE(int(w.state.CurrentAction), action);
        // What the screen shows over the floor, not only what the window
        // meant to show.
        const QCursor shown = w.window.floor()->cursor();
        if (pointer.isNull()) {
            QCOMPARE(shown.shape(), Qt::ArrowCursor);
        } else {
            QCOMPARE(shown.shape(), Qt::BitmapCursor);
            QCOMPARE(shown.pixmap().toImage(), pointer);
        }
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
        const int locked = Index(Room::Bathroom);  // no way out of it, whatever rooms are added
        QTest::newRow("a hidden way") << locked << Qt::Key_7 << true << false << locked;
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
        QTest::addColumn<QString>("focus");  // where the key is pressed
        QTest::addColumn<bool>("continues");
        QTest::newRow("Space") << Qt::Key_Space << "game" << true;
        QTest::newRow("Enter") << Qt::Key_Return << "game" << true;
        QTest::newRow("keypad Enter") << Qt::Key_Enter << "game" << true;
        QTest::newRow("L does not") << Qt::Key_L << "game" << false;
        // The conversation log open (H), whichever part of it has the focus.
        QTest::newRow("Space in the log") << Qt::Key_Space << "log" << true;
        QTest::newRow("Space in the log's text") << Qt::Key_Space << "text" << true;
        QTest::newRow("Enter in the log's text") << Qt::Key_Return << "text" << true;
        QTest::newRow("Space on the log's page") << Qt::Key_Space << "page" << true;
        QTest::newRow("keypad Enter on the log's scroll bar") << Qt::Key_Enter << "scroll bar" << true;
        // The hint book open (F3), wherever in it the focus is.
        QTest::newRow("Space in the hint book") << Qt::Key_Space << "book" << true;
        QTest::newRow("Enter on the hint book's page") << Qt::Key_Return << "book page" << true;
    }
    void continueKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, focus);
        QFETCH(bool, continues);
        Window w;
        QWidget* target = &w.window;
        if (focus.startsWith(QLatin1String("book"))) {
            w.press(Qt::Key_F3);
            QVERIFY(w.window.hints()->book()->isVisible());
            target = w.window.hints()->book();
            if (focus == "book page")
                target = w.window.hints()->book()->findChild<QTextEdit*>()->viewport();
        } else if (focus != "game") {
            w.press(Qt::Key_H);
            QVERIFY(w.window.log()->isVisible());
            QPlainTextEdit* text = w.window.log()->view();
            target = focus == "log" ? static_cast<QWidget*>(w.window.log())
                   : focus == "text" ? static_cast<QWidget*>(text)
                   : focus == "page" ? text->viewport()
                                     : static_cast<QWidget*>(text->verticalScrollBar());
        }
        QCOMPARE(w.duringWait([&] { QTest::keyClick(target, key); }), continues);
        // With nothing waiting the same key changes nothing.
        w.press(key);
        QCOMPARE(w.state.ContinueFlag, 1);
    }

    // Page Up and Page Down step the current object through the column,
    // also while the talk waits; with none chosen, they start at its ends.
    void inventoryKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("chosen");  // after each key
        using L = QList<int>;
        const int down = Qt::Key_PageDown, up = Qt::Key_PageUp;
        QTest::newRow("down from nothing, and back") << L{down, down, down, up, up} << L{0, 2, 5, 2, 0};
        QTest::newRow("up from nothing: the last") << L{up, up, down} << L{5, 2, 5};
    }
    void inventoryKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, chosen);
        Window w;
        w.state[Item::Matches] = kCarried;
        w.state[Item::Idol] = kCarried;
        QList<int> after;
        for (int key : keys)
            w.press(static_cast<Qt::Key>(key)), after << w.state.SelectedItem;
        QCOMPARE(after, chosen);
        // Up to the first, then a step down while the talk waits.
        w.press(Qt::Key_PageUp);
        w.press(Qt::Key_PageUp);
        w.duringWait([&] { w.press(Qt::Key_PageDown); });
        QCOMPARE(int(w.state.SelectedItem), 2);
        QCOMPARE(w.window.sideBar()->inventory().current, 2);
    }

    // F1's help names the keys in the language played: the game's own names
    // of keys (Page Up) from its catalogue, the rest (Ctrl) from Qt's.
    void panelKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("English") << "en" << QStringList{"Page Up", "F3", "F10", "F11", "Ctrl+Q"};
        QTest::newRow("French") << "fr" << QStringList{"Page préc.", "F3", "F10", "F11", "Ctrl+Q"};
        QTest::newRow("German") << "de" << QStringList{"Bild auf", "F3", "F10", "F11", "Strg+Q"};
        QTest::newRow("Spanish") << "es" << QStringList{"Re Pág", "F3", "F10", "F11", "Control+Q"};
    }
    void panelKeys()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, keys);
        QVERIFY(UseLanguage(language));
        const auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        Window w;
        w.press(Qt::Key_F1);
        QVERIFY(w.window.help()->isVisible());
        for (const QString& key : keys)
            QVERIFY2(w.window.help()->text().contains(key), qPrintable(key + QStringLiteral(" in ") + w.window.help()->text()));
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.help()->isVisible());
        w.press(Qt::Key_F11);
        QVERIFY(w.window.isFullScreen());
        w.press(Qt::Key_F11);
        QVERIFY(!w.window.isFullScreen());
    }

    // F1's help lies whole inside the window, its heading, every line and
    // its buttons, at any size the game opens at and in every language:
    // where it did not fit over the floor (800 x 600 less a desktop's panel
    // and frame) it ran over the window's top.
    void theHelpStaysInside_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const QString& language : Languages())
            for (const QSize size : {QSize(800, 600), QSize(790, 560), QSize(800, 480), QSize(1000, 700)})
                QTest::addRow("%s, %dx%d", qPrintable(language), size.width(), size.height()) << language << size;
    }
    void theHelpStaysInside()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QVERIFY(UseLanguage(language));
        const auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        ShownGame game(size, [](GameState& state) { state.CurrentRoom = 1; });
        QTest::keyClick(&game.window, Qt::Key_F1);
        HelpPanel* help = game.window.help();
        QVERIFY(help->isVisible());
        QVERIFY2(game.window.rect().contains(help->geometry()),
                 qPrintable(QStringLiteral("the help at %1,%2 %3x%4")
                                .arg(help->x()).arg(help->y()).arg(help->width()).arg(help->height())));
        // Its words fit in it: the text asks no more room than it has.
        QVERIFY(help->heightForWidth(help->width()) <= help->height() || !help->wordWrap());
        for (const QPushButton* b : {help->settingsButton(), help->logButton()}) {
            QVERIFY2(help->rect().contains(b->geometry()), qPrintable(b->text()));
            // Over none of the words: under the text, in the room kept for them.
            QVERIFY(b->y() >= help->contentsRect().bottom() - help->margin());
        }
        QVERIFY(!help->settingsButton()->geometry().intersects(help->logButton()->geometry()));
    }

    // F3 opens the hint book on the story so far and the goal, no hint yet;
    // each F3 more gives the next hint, and once the answer is out, puts the
    // book away. The hints given stay while the goal stays, and a new goal
    // starts with none.
    void hintBookKeys()
    {
        Window w;
        HintBook* book = w.window.hints()->book();
        const std::optional<Goal> first = CurrentGoal(w.state);
        QVERIFY(first);
        w.press(Qt::Key_F3);
        QVERIFY(book->isVisible());
        const QStringList opened = book->lines();
        QVERIFY2(opened.contains(StorySoFar(w.state).first()), qPrintable(opened.join(QLatin1Char('\n'))));
        QVERIFY(opened.contains(GoalLine(*first)));
        QCOMPARE(book->revealed(), 0);
        for (int level = 1; level <= 3; ++level) {
            w.press(Qt::Key_F3);
            QCOMPARE(book->revealed(), level);
            QCOMPARE(book->lines().last(), first->hints[static_cast<std::size_t>(level - 1)]);
            QCOMPARE(book->moreButton()->isVisible(), level < 3);
        }
        w.press(Qt::Key_F3);
        QVERIFY(!book->isVisible());
        w.press(Qt::Key_F3);
        QCOMPARE(book->revealed(), 3);

        // The first-aid box emptied: at the next refresh, the next goal.
        w.state[Item::Thermometer] = w.state[Item::Matches] = w.state[Item::Banana] = kCarried;
        RefreshInventory(w.window.session());
        const std::optional<Goal> next = CurrentGoal(w.state);
        QVERIFY(next && next->id != first->id);
        QVERIFY(book->lines().contains(GoalLine(*next)));
        QCOMPARE(book->revealed(), 0);
        QTest::mouseClick(book->moreButton(), Qt::LeftButton);
        QCOMPARE(book->lines().last(), next->hints[0]);
        w.press(Qt::Key_Escape);
        QVERIFY(!book->isVisible());
    }

    // H shows the talk so far; F2 with no voice on the machine says so once,
    // in the narrator's line, and stays off.
    void logAndSpeechKeys()
    {
        Window w;
        w.window.reading()->setSpokenLines(new SpokenLines(std::make_unique<NoVoice>()));
        w.press(Qt::Key_F2);
        const QString noVoice = w.window.talkBox()->speechLabel(1)->text();
        QVERIFY2(noVoice.contains(QStringLiteral("no voice")), qPrintable(noVoice));
        QVERIFY(!w.window.reading()->spokenLines()->isOn());
        w.press(Qt::Key_H);
        QVERIFY(w.window.log()->isVisible());
        QCOMPARE(w.window.log()->lines(),
                 (QStringList{QStringLiteral("Pelwin: Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."),
                              QStringLiteral("Pelwin: ") + noVoice}));
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.log()->isVisible());
    }

    // Ctrl+Up and Ctrl+Down page back and on through the log, which the
    // keyboard reaches only through the game; the focus stays where it was.
    void logPageKeys()
    {
        Window w;
        for (int n = 0; n < 150; ++n)
            w.window.log()->follow(1, QStringLiteral("Line %1").arg(n), Speaker::Narrator, QStringLiteral("Pelwin"), 0xFFFFFF);
        w.press(Qt::Key_H);
        QScrollBar* bar = w.window.log()->view()->verticalScrollBar();
        QVERIFY(bar->maximum() > bar->pageStep());
        bar->setValue(bar->maximum());
        const int end = bar->value();
        w.press(Qt::Key_Up, Qt::ControlModifier);
        const int back = bar->value();
        QVERIFY(back < end);
        w.press(Qt::Key_Up, Qt::ControlModifier);
        QVERIFY(bar->value() < back);
        w.press(Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(bar->value() > back - bar->pageStep());
        QVERIFY(!w.window.targetFocus()->shown());
    }

    // With no voice, F2 is answered in the narrator's line. A conversation
    // that waits keeps its lines: the word goes to the log at once and takes
    // the talk box when the conversation is over. Asked again, it is said
    // again.
    void noVoiceNotice_data()
    {
        QTest::addColumn<bool>("talking");
        QTest::addColumn<int>("presses");
        QTest::newRow("nothing waits") << false << 1;
        QTest::newRow("a conversation waits") << true << 1;
        QTest::newRow("asked again") << false << 2;
        QTest::newRow("asked again while a conversation waits") << true << 2;
    }
    void noVoiceNotice()
    {
        QFETCH(bool, talking);
        QFETCH(int, presses);
        Window w;
        w.window.reading()->setSpokenLines(new SpokenLines(std::make_unique<NoVoice>()));
        const QString monkey = QStringLiteral("Well hello there.");
        auto lower = [&w] { return w.window.talkBox()->speechLabel(1)->text(); };
        auto logged = [&w] { return int(w.window.log()->lines().filter(SpokenLines::noVoiceMessage()).size()); };
        auto ask = [&] {
            for (int i = 0; i < presses; ++i)
                w.press(Qt::Key_F2);
        };
        if (talking) {
            w.duringWait([&] {
                w.window.stage().Say(1, monkey, Speaker::PumpMonkey, QStringLiteral("Pump Monkey"), ColourOf(Speaker::PumpMonkey));
                ask();
                QCOMPARE(lower(), monkey);
                QCOMPARE(logged(), presses);
            });
        } else {
            ask();
        }
        QCOMPARE(lower(), SpokenLines::noVoiceMessage());
        QCOMPARE(w.window.talkBox()->nameLabel(1)->text(), kNarrator);
        QCOMPARE(logged(), presses);  // and not once more as it shows
        QVERIFY(!w.window.reading()->spokenLines()->isOn());
    }

    // Esc closes what floats over the game, the help and the log; with
    // nothing over it, it leaves full screen.
    void escapeKey_data()
    {
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("book");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("the help") << true << false << false << false;
        QTest::newRow("the log") << false << true << false << false;
        QTest::newRow("full screen") << false << false << false << true;
        QTest::newRow("the help over full screen") << true << false << false << true;
        QTest::newRow("both over full screen") << true << true << false << true;
        QTest::newRow("the hint book over full screen") << false << false << true << true;
    }
    void escapeKey()
    {
        QFETCH(bool, help);
        QFETCH(bool, log);
        QFETCH(bool, book);
        QFETCH(bool, fullScreen);
        Window w;
        if (fullScreen)
            w.press(Qt::Key_F11);
        if (help)
            w.press(Qt::Key_F1);
        if (log)
            w.press(Qt::Key_H);
        if (book)
            w.press(Qt::Key_F3);
        QCOMPARE(w.window.isFullScreen(), fullScreen);
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.help()->isVisible());
        QVERIFY(!w.window.log()->isVisible());
        QVERIFY(!w.window.hints()->book()->isVisible());
        QCOMPARE(w.window.isFullScreen(), fullScreen && (help || log || book));
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.isFullScreen());
    }

    // Where the game hands the keyboard from window to window itself (X11),
    // Esc goes to the newest of the log and the hint book and puts that one
    // away; the keyboard goes back to the other, and the next Esc puts it
    // away too.
    void escapeClosesTheNewestWindow()
    {
        const std::unique_ptr<QObject> follower(KeyboardFollowsTheWindows(*qApp));
        Window w;
        ConversationLog* log = w.window.log();
        HintBook* book = w.window.hints()->book();
        w.press(Qt::Key_H);
        w.press(Qt::Key_F3);
        QVERIFY(Active(book));
        QTest::keyClick(book, Qt::Key_Escape);
        QVERIFY(!book->isVisible());
        QVERIFY(log->isVisible());
        WAIT_COMPARE(QApplication::activeWindow(), log);
        QTest::keyClick(log, Qt::Key_Escape);
        QVERIFY(!log->isVisible());
        WAIT_COMPARE(QApplication::activeWindow(), &w.window);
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

    // The names the reveal shows are in the language played: one chosen
    // while they show is on the screen at once, in the floor's own pixels.
    void theRevealsNamesFollowTheLanguage()
    {
        Window w(9);
        QTest::keyPress(&w.window, Qt::Key_Tab);
        QVERIFY(w.window.floor()->revealing());
        FloorView* floor = w.window.floor();
        const QRect place(floor->mapTo(&w.window, QPoint(0, 0)), floor->size());
        auto shown = [&] { return w.window.screen()->grabWindow(w.window.winId()).toImage().copy(place); };
        WAIT_VERIFY(!shown().isNull());
        QCoreApplication::processEvents();
        const QImage english = shown();
        QVERIFY(UseLanguage(QStringLiteral("fr")));
        WAIT_VERIFY(shown() != english);
        QVERIFY(UseLanguage(QStringLiteral("en")));
        WAIT_COMPARE(shown(), english);
        QTest::keyRelease(&w.window, Qt::Key_Tab);
    }

    // Ctrl+Q is the close control for a window with no window manager to
    // draw one: it asks what closing asks, and the answers do the same.
    void quitKey_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QList<int>>("answers");  // buttons, in turn
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("closed");
        using L = QList<int>;
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        const QString quit = QStringLiteral("Confirm|Quit?"), save = QStringLiteral("Quitting|Save?");
        QTest::newRow("closed, no") << false << L{no} << QStringList{quit} << false;
        QTest::newRow("Ctrl+Q, no") << true << L{no} << QStringList{quit} << false;
        QTest::newRow("closed, yes, no") << false << L{yes, no} << QStringList{quit, save} << true;
        QTest::newRow("Ctrl+Q, yes, no") << true << L{yes, no} << QStringList{quit, save} << true;
    }
    void quitKey()
    {
        QFETCH(bool, byKey);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, closed);
        Window w;
        w.window.activateWindow();
        QVERIFY(Active(&w.window));
        QSignalSpy gone(&w.window, &MainWindow::closed);
        QList<QMessageBox::StandardButton> buttons;
        for (int a : answers)
            buttons << static_cast<QMessageBox::StandardButton>(a);
        QStringList seen;
        answerBoxes(buttons, &seen);
        if (byKey)
            w.press(Qt::Key_Q, Qt::ControlModifier);
        else
            w.window.close();
        QCOMPARE(seen, asked);
        QCOMPARE(w.window.isVisible(), !closed);
        QCOMPARE(gone.count(), closed ? 1 : 0);
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
