// The hint book keeps up with the story while it is open, gives a hint only
// when one is asked for, and writes Pelwin's words in Pelwin's white.

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <QPushButton>

#include "core/language.h"
#include "core/speakers.h"
#include "drawing/fonts.h"
#include "floor/floor_view.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "interaction/actions.h"
#include "story/hints.h"
#include "support/shown_game.h"
#include "support/wait.h"

using namespace bramble;

namespace {

// At the first-aid box, the needle in hand: the box is the only prop.
struct AtTheBox : ShownGame {
    AtTheBox() : ShownGame(QSize(1000, 700), [](GameState& g) { g.CurrentRoom = Index(Room::FirstAidMeadow); }) {}
    HintBook* book() const { return window.hints()->book(); }
    void press(Qt::Key key) { QTest::keyClick(&window, key); }
    QString goalId() const { return CurrentGoal(state)->id; }
    bool showsGoal(const StoryState& story) const { return book()->lines().contains(GoalLine(*CurrentGoal(story))); }
};

}  // namespace

class TestHintBook : public QObject {
    Q_OBJECT
private slots:
    // A scene that completes the goal turns the open book's page as it
    // ends, and the new goal comes with no hint.
    void followsTheStoryAtOnce()
    {
        AtTheBox w;
        QVERIFY(w.window.isVisible());
        w.press(Qt::Key_F3);
        w.press(Qt::Key_F3);
        QCOMPARE(w.book()->revealed(), 1);
        QCOMPARE(w.goalId(), QStringLiteral("search-the-first-aid-box"));

        w.press(Qt::Key_T);
        emit w.window.floor()->propClicked(0, int(Kind::FirstAidBox));
        QCOMPARE(w.goalId(), QStringLiteral("give-away-the-banana"));
        QVERIFY2(w.showsGoal(w.state), qPrintable(w.book()->lines().join(QLatin1Char('\n'))));
        QCOMPARE(w.book()->revealed(), 0);
        QVERIFY(w.book()->lines().contains(StorySoFar(w.state).last()));
    }

    // The story so far moves on while the goal stays (the heart got out of
    // the kitchen monster while the idol is still to give): the open book's
    // page says it at once, the hint asked for still shown.
    void theStorySoFarFollowsUnderTheSameGoal()
    {
        ShownGame w(QSize(1000, 700), [](GameState& g) {
            g[Item::Banana] = g[Item::BikeChain] = kGone;
            g[Item::Thermometer] = g[Item::Matches] = g[Item::Idol] = kCarried;
            g.CurrentRoom = Index(Room::Kitchen);
        });
        HintBook* book = w.window.hints()->book();
        QTest::keyClick(&w.window, Qt::Key_F3);
        QTest::keyClick(&w.window, Qt::Key_F3);
        const QString goal = CurrentGoal(w.state)->id;
        QCOMPARE(book->revealed(), 1);

        w.state[Item::Heart] = kCarried;
        QCOMPARE(CurrentGoal(w.state)->id, goal);
        const QString heart = StorySoFar(w.state).last();
        QVERIFY(!book->lines().contains(heart));
        w.window.hints()->follow();
        QVERIFY2(book->lines().contains(heart), qPrintable(book->lines().join(u'\n')));
        QCOMPARE(book->revealed(), 1);
        QCOMPARE(book->lines().last(), CurrentGoal(w.state)->hints[0]);
    }

    // An F3 that finds the page behind the story turns it and gives no
    // hint of the new goal; the next F3 gives its first.
    void aTurnedPageGivesNoHint()
    {
        AtTheBox w;
        QVERIFY(w.window.isVisible());
        w.press(Qt::Key_F3);
        w.state[Item::Thermometer] = w.state[Item::Matches] = w.state[Item::Banana] = kCarried;
        w.press(Qt::Key_F3);
        QVERIFY(w.showsGoal(w.state));
        QCOMPARE(w.book()->revealed(), 0);
        w.press(Qt::Key_F3);
        QCOMPARE(w.book()->revealed(), 1);
        QCOMPARE(w.book()->lines().last(), CurrentGoal(w.state)->hints[0]);
    }

    // F3 held down repeats its key: the book opens once and gives nothing
    // more until the player presses again.
    void heldDownAsksOnce()
    {
        AtTheBox w;
        QVERIFY(w.window.isVisible());
        QKeyEvent first(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(&w.window, &first);
        QVERIFY(w.book()->isVisible());
        for (int i = 0; i < 3; ++i) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(&w.window, &again);
        }
        QCOMPARE(w.book()->revealed(), 0);
        w.press(Qt::Key_F3);
        QCOMPARE(w.book()->revealed(), 1);
    }

    // The goal and the hints are Pelwin's: white, as his lines in the talk
    // box; only the headings take the chapter line's blue.
    void pelwinsWordsInHisWhite()
    {
        AtTheBox w;
        QVERIFY(w.window.isVisible());
        w.state[Item::Thermometer] = w.state[Item::Matches] = w.state[Item::Banana] = kCarried;
        w.press(Qt::Key_F3);
        w.press(Qt::Key_F3);
        const Goal goal = *CurrentGoal(w.state);
        const QStringList pelwins = StorySoFar(w.state) << GoalLine(goal) << goal.hints[0];
        auto* page = w.book()->findChild<QTextBrowser*>();
        QVERIFY(page);
        int checked = 0;
        for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
            if (!pelwins.contains(block.text()))
                continue;
            ++checked;
            QCOMPARE(block.begin().fragment().charFormat().foreground().color(), FromBgr(kNarratorColour));
        }
        QCOMPARE(checked, pelwins.size());
    }

    // A language chosen while the book is open turns its page into it at
    // once, the hint asked for still shown; a closed book opens in it.
    // Back in English, the page is word for word what it was.
    void aLanguageChosenShowsAtOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("open");
        for (const QString& language : Languages()) {
            if (language == QLatin1String("en"))
                continue;
            QTest::addRow("%s, open", qPrintable(language)) << language << true;
            QTest::addRow("%s, closed", qPrintable(language)) << language << false;
        }
    }
    void aLanguageChosenShowsAtOnce()
    {
        QFETCH(QString, language);
        QFETCH(bool, open);
        AtTheBox w;
        QVERIFY(w.window.isVisible());
        auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        w.state[Item::Thermometer] = w.state[Item::Matches] = w.state[Item::Banana] = kCarried;
        w.press(Qt::Key_F3);
        w.press(Qt::Key_F3);
        const QStringList before = w.book()->lines();
        const QString beforeTitle = w.book()->windowTitle();
        const QString beforeAsk = w.book()->moreButton()->text();
        if (!open)
            w.book()->hide();
        QCOMPARE(w.book()->isVisible(), open);

        // Qt tells the windows of a language change by a posted event; the
        // book's page turns as it takes it, not at some later redraw.
        QVERIFY(UseLanguage(language));
        WAIT_VERIFY(w.book()->windowTitle() != beforeTitle);
        if (!open)
            w.press(Qt::Key_F3);
        const Goal goal = *CurrentGoal(w.state);
        const QStringList translated = w.book()->lines();
        QVERIFY2(translated.contains(GoalLine(goal)), qPrintable(translated.join(u'\n')));
        QVERIFY2(translated.contains(StorySoFar(w.state).last()), qPrintable(translated.join(u'\n')));
        QVERIFY(!before.contains(GoalLine(goal)));
        QCOMPARE(w.book()->revealed(), 1);
        QCOMPARE(translated.last(), goal.hints[0]);
        QCOMPARE(translated.size(), before.size());
        QVERIFY(w.book()->moreButton()->text() != beforeAsk);

        QVERIFY(UseLanguage(QStringLiteral("en")));
        WAIT_COMPARE(w.book()->windowTitle(), beforeTitle);
        QCOMPARE(w.book()->lines(), before);
        QCOMPARE(w.book()->moreButton()->text(), beforeAsk);
    }
};

QTEST_MAIN(TestHintBook)
#include "test_hint_book.moc"
