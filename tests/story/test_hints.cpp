// The hint book names the goal the story is at, from the story's bytes alone.
// Along the walkthrough, at every step and from a save taken at every wait,
// the goal named is the one the steps ahead complete; and no state a game can
// reach, whatever order the player does things in, is left without a goal.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

#include "core/language.h"
#include "interaction/actions.h"
#include "interaction/inventory.h"
#include "interaction/movement.h"
#include "story/hints.h"
#include "story/story.h"
#include "support/play_tool.h"
#include "support/story_game.h"
#include "support/story_walk.h"

using namespace bramble;
using bramble::play::Command;

namespace {

const QString kPlayscript = QStringLiteral(BRAMBLE_PLAYSCRIPT);
const QString kPlays = QStringLiteral(BRAMBLE_PLAYS);

play::Run playTool(const QStringList& script) { return play::Play(kPlayscript, script); }

// The goal id of a `goal` line, or "none" for the error of a state without.
QString goalOf(const QString& line)
{
    if (line.startsWith(QLatin1String("goal\t")))
        return line.section(QLatin1Char('\t'), 1, 1);
    return line.contains(QLatin1String("no goal")) ? QStringLiteral("none") : QString();
}

QString described(const StoryState& s)
{
    QStringList p;
    for (auto v : s.Progress)
        p << QString::number(v);
    return QStringLiteral("room %1 part %2 progress %3 lit %4 torn %5 caught %6 entry '%7'")
        .arg(s.CurrentRoom)
        .arg(int(s.CurrentPart))
        .arg(p.join(QLatin1Char(',')))
        .arg(int(s.SaunaLit))
        .arg(int(s.ScarecrowTorn))
        .arg(int(s.LeprechaunCaught))
        .arg(s.GnomeEntry);
}

}  // namespace

class TestHints : public QObject {
    Q_OBJECT
private slots:
    // The walkthrough's own `hint` lines stand where a step has just
    // completed a goal; the goal they print is the one expected of every
    // step up to the next of them.
    void initTestCase()
    {
        QFile file(kPlays + QStringLiteral("/walkthrough.play"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        lines_ = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QFile golden(kPlays + QStringLiteral("/walkthrough.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QStringList ownGoals;
        for (const QString& line : QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("goal\t")))
                ownGoals << goalOf(line);
        QString expected;
        for (const QString& line : lines_) {
            const QString c = Command(line);
            if (c == QLatin1String("hint")) {
                QVERIFY2(!ownGoals.isEmpty(), "every hint of the walkthrough prints a goal in its transcript");
                expected = ownGoals.takeFirst();
            }
            expected_ << expected;
        }
        QVERIFY(ownGoals.isEmpty());
        QCOMPARE(expected_.last(), QStringLiteral("done"));
        QVERIFY(saves_.isValid());
    }

    // Asked before every step of the walkthrough.
    void goalAtEveryStep_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("expected");
        QStringList script;
        QList<qsizetype> asked;  // the line each probe stands before
        bool started = false;
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const QString c = Command(lines_[i]);
            if (started && !c.isEmpty() && c != QLatin1String("hint")) {
                script << QStringLiteral("hint");
                asked << i;
            }
            started = started || c == QLatin1String("new");
            script << lines_[i];
        }
        const play::Run run = playTool(script);
        QStringList named;
        for (const QString& line : run.lines)
            if (const QString goal = goalOf(line); !goal.isEmpty())
                named << goal;
        // The walkthrough's own hints print too, one at each of its `hint`
        // lines: take them out in step.
        qsizetype own = 0;
        for (qsizetype k = 0, i = 0; k < asked.size(); ++k) {
            for (; i < asked[k]; ++i)
                own += Command(lines_[i]) == QLatin1String("hint") ? 1 : 0;
            const qsizetype at = k + own;
            QTest::addRow("line %lld: %s", static_cast<long long>(asked[k] + 1), qPrintable(lines_[asked[k]].trimmed()))
                << named.value(at, QStringLiteral("not asked")) << expected_[asked[k]];
        }
    }
    void goalAtEveryStep()
    {
        QFETCH(QString, named);
        QFETCH(QString, expected);
        QCOMPARE(named, expected);
    }

    // A save made while a scene waits keeps the story from before the
    // scene; loaded, the book names the goal that scene completes.
    void goalFromASaveAtEveryWait_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("expected");
        QStringList prelude;  // the clock and the seed
        for (qsizetype i = 0; Command(lines_[i]) != QLatin1String("new"); ++i)
            prelude << lines_[i];
        int waits = 0;
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const QString c = Command(lines_[i]);
            if (c != QLatin1String("prop") && c != QLatin1String("continue"))
                continue;
            const QString dir = saves_.filePath(QString::number(i + 1));
            const play::Run saved = playTool(lines_.mid(0, i + 1) << QStringLiteral("save ") + dir);
            if (saved.lines.isEmpty() || saved.lines.last() != QLatin1String("wait"))
                continue;
            ++waits;
            const play::Run loaded = playTool(QStringList(prelude) << QStringLiteral("load ") + dir + QStringLiteral("/Robin.QSV")
                                                                   << QStringLiteral("hint"));
            QString named = QStringLiteral("not asked");
            for (const QString& line : loaded.lines)
                if (!goalOf(line).isEmpty())
                    named = goalOf(line);
            // The scene's last line answers the wait it ends: the goal is
            // the one of the line the scene stands on.
            QTest::addRow("wait %d, line %lld: %s", waits, static_cast<long long>(i + 1), qPrintable(lines_[i].trimmed()))
                << named << expected_[i];
        }
        QVERIFY(waits > 0);
    }
    void goalFromASaveAtEveryWait()
    {
        QFETCH(QString, named);
        QFETCH(QString, expected);
        QCOMPARE(named, expected);
    }

    // Every state a game can reach, by any order of steps, has a goal.
    void everyReachableStateHasAGoal()
    {
        const Explored& e = explored();
        QVERIFY2(e.goalless.isEmpty(), qPrintable(e.goalless.join(QLatin1Char('\n'))));
        QVERIFY2(e.ending, "the exploration reached the ending");
        qInfo("%d states explored", e.states);
    }

    // Detours the walkthrough does not take.
    void goalOffTheWalkthrough_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<bool>("others");
        // Part III under way: the funnel carried, the cloak too.
        const QString partThree = QStringLiteral("P0=1 P1=1 P2=1 P3=2 P4=2 P5=2 P6=2 P7=1 P8=2 P9=2 P13=2 P14=1 scarecrow=1 ");
        QTest::newRow("a new game: one thing to do") << "" << "leave-the-bathroom" << false;
        QTest::newRow("the egg taken, but the speckled one not yet")
            << partThree + "P11=1" << "take-the-speckled-egg" << true;
        QTest::newRow("the same, with the sauna lit: first out of the flood")
            << partThree + "P11=1 sauna=1" << "cool-the-sauna" << false;
        QTest::newRow("the code untold and the sauna lit: the flood's own goals only")
            << partThree + "P13=0 P14=0 sauna=1" << "take-the-plain-egg" << false;
        QTest::newRow("the golden egg, then the sauna lit again")
            << partThree + "P10=2 P11=1 P12=1 sauna=1" << "cool-the-sauna" << false;
        QTest::newRow("the golden egg before the cloak")
            << "P0=1 P1=1 P2=1 P3=2 P4=2 P5=2 P6=2 P7=1 P8=2 P9=2 P10=2 P11=1 P12=1 P13=1 scarecrow=1 code=112233"
            << "enter-the-gnome-code" << false;
        QTest::newRow("the leprechaun caught before the golden egg")
            << partThree + "leprechaun=1" << "heat-the-sauna" << false;
    }
    void goalOffTheWalkthrough()
    {
        QFETCH(QString, setup);
        QFETCH(QString, goal);
        QFETCH(bool, others);
        const Game g(setup);
        const std::optional<Goal> named = CurrentGoal(g.state);
        QVERIFY(named);
        QCOMPARE(named->id, goal);
        QCOMPARE(named->others, others);
        QCOMPARE(GoalLine(*named).startsWith(named->text + QStringLiteral("   (")), others);
    }

    // A hint says where, from a place the player has been, and calls things
    // by the names the game shows them under.
    void hintsSayWhere_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<int>("level");  // 0: the goal itself
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("never");  // empty: nothing to rule out
        const QString partThree = QStringLiteral("P0=1 P1=1 P2=1 P3=2 P4=2 P5=2 P6=2 P7=1 P8=2 P9=2 P13=2 P14=1 scarecrow=1 ");
        const QString road = QStringLiteral("P0=1 P1=1 P2=1 P3=2 P8=1 P9=2");
        QTest::newRow("the box by its label") << "P0=1" << "search-the-first-aid-box" << 1 << "first-aid box" << "kit";
        QTest::newRow("the box's meadow, past the gnome garden")
            << "P0=1" << "search-the-first-aid-box" << 2 << "up-right twice from the haystack" << "until you meet";
        QTest::newRow("the fridge, from the haystack")
            << "P0=1 P1=1 P2=1 P3=1" << "give-away-the-banana" << 2 << "up-right from the haystack" << "house's kitchen";
        QTest::newRow("the pump, from the leprechaun's meadow")
            << "P0=1 P1=1 P2=1 P3=2 P8=1 P9=1" << "give-away-the-bike-chain" << 2 << "Up-left of the leprechaun's meadow"
            << "Somewhere";
        QTest::newRow("the road's end wants something, whether asked or not")
            << road << "find-something-shiny" << 0 << "wants something" << "find out";
        QTest::newRow("the road, from the pump swamp, and nothing of what is wanted")
            << road << "find-something-shiny" << 1 << "up-right of the pump swamp" << "shiny";
        QTest::newRow("the frogs, from the leprechaun's meadow")
            << road << "find-something-shiny" << 2 << "frogs,  up-right of the leprechaun's meadow" << "The frogs have";
        QTest::newRow("the idol's way, from the frog meadow")
            << road + " P5=1" << "give-away-the-idol" << 3 << "From the frog meadow" << "From the frogs";
        QTest::newRow("the speckled egg, where it is")
            << partThree + "P11=1" << "take-the-speckled-egg" << 2 << "kitchen's fridge" << "";
        QTest::newRow("the egg by the inventory's name for it")
            << partThree + "P11=1 P10=1 sauna=1" << "fill-the-basket" << 3 << "speckled egg" << "goose";
        QTest::newRow("the flood leaves one way out open")
            << partThree + "P11=1 sauna=1" << "cool-the-sauna" << 1 << "under water" << "ways out";
        QTest::newRow("the funnel before the match")
            << partThree + "P11=1 sauna=1" << "cool-the-sauna" << 2 << "funnel back in the sauna oven" << "the way you lit";
        QTest::newRow("the meadow by its name")
            << partThree + "P10=2 P11=1" << "take-the-goose" << 1 << "nest meadow" << "chicken's meadow";
        QTest::newRow("the leprechaun moves")
            << partThree + "P10=2 P11=1 P12=1" << "catch-the-leprechaun" << 3 << "hops about" << "";
        QTest::newRow("the beans, where the player landed")
            << partThree + "P10=2 P11=1 P12=2 P15=1 leprechaun=1" << "plant-the-beans" << 1 << "land" << "start";
        QTest::newRow("the haystack, from the leprechaun's meadow")
            << partThree + "P10=2 P11=1 P12=2 P15=1 leprechaun=1" << "plant-the-beans" << 2
            << "down-left twice from the leprechaun's meadow" << "";
    }
    void hintsSayWhere()
    {
        QFETCH(QString, setup);
        QFETCH(QString, goal);
        QFETCH(int, level);
        QFETCH(QString, says);
        QFETCH(QString, never);
        const Game g(setup);
        const std::optional<Goal> named = CurrentGoal(g.state);
        QVERIFY(named);
        QCOMPARE(named->id, goal);
        const QString text = level == 0 ? named->text : named->hints[static_cast<std::size_t>(level - 1)];
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY2(never.isEmpty() || !text.contains(never), qPrintable(text));
    }

    // The story so far tells what happened in the order it happened, and
    // each line stays true as the story goes on.
    void storySoFar_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("lines");
        const QString toilet = QStringLiteral("You fell down your own toilet,  and a haystack found you a needle.");
        const QString box = QStringLiteral("A first-aid box gave you matches,  a thermometer and a banana.");
        const QString cloak = QStringLiteral("The gnomes' spirit gave you an invisibility cloak,  curse and all.");
        const QString code = QStringLiteral("The Scarecrow's head,  wired to a mirror,  told you the gnomes' code.");
        const QString road = QStringLiteral("Your banana became a bike chain,  and the chain a rainbow road.");
        const QString heart = QStringLiteral("A thermometer made the kitchen monster cough up its heart.");
        const QString tinman = QStringLiteral("The Tinman took the heart and lent you his funnel.");
        const QString golden = QStringLiteral("The egg hatched a goose,  and the goose laid you a golden egg.");
        const QString caught = QStringLiteral("You caught the leprechaun with the invisibility cloak.");
        const QStringList partTwo{toilet, box, road, code, cloak, heart, tinman};
        const QString partThree = QStringLiteral("P0=1 P1=1 P2=1 P3=2 P4=2 P5=2 P6=2 P7=1 P8=2 P9=2 P13=2 P14=1 scarecrow=1 ");
        QTest::newRow("nothing yet") << "" << QStringList{};
        QTest::newRow("the banana given: the box stays")
            << "P0=1 P1=1 P2=1 P3=2 P8=1 P9=1"
            << QStringList{toilet, box, QStringLiteral("A monkey in a fridge swapped his bike chain for your banana.")};
        QTest::newRow("the sauna lit")
            << partThree + "P11=1 sauna=1"
            << (QStringList(partTwo) << QStringLiteral("You fired up the sauna and flooded the nest meadow."));
        QTest::newRow("the meadow dried before the egg went in")
            << partThree + "P11=1"
            << (QStringList(partTwo)
                << QStringLiteral("You fired up the sauna and flooded the nest meadow,  then let the flood go down again."));
        QTest::newRow("the egg in the basket, the meadow still flooded")
            << partThree + "P10=2 P11=1 sauna=1"
            << (QStringList(partTwo) << QStringLiteral("You flooded the nest meadow with sauna steam,  and put the speckled egg "
                                                       "from the fridge in the empty basket."));
        const QString dried = QStringLiteral("You flooded the nest meadow with sauna steam,  put the speckled egg from the "
                                             "fridge in the empty basket,  and let the flood go down.");
        QTest::newRow("the leprechaun caught after the golden egg")
            << partThree + "P10=2 P11=1 P12=1 leprechaun=1" << (QStringList(partTwo) << dried << golden << caught);
        QTest::newRow("the beans had")
            << partThree + "P10=2 P11=1 P12=2 P15=1 leprechaun=1"
            << (QStringList(partTwo) << dried << golden << caught
                                     << QStringLiteral("The leprechaun swapped his magic beans for your golden egg."));
    }
    void storySoFar()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, lines);
        const Game g(setup);
        QCOMPARE(StorySoFar(g.state), lines);
    }

    // Pelwin's spacing in every word of the book, in every state a game can
    // reach, in every language: two blanks after a comma, three after a
    // sentence; in German and Spanish a comma their grammar adds where the
    // English has none (before a relative clause) takes one blank, as their
    // glossaries say, but never none or three. Each language's own marks:
    // in French a no-break space before ? ! : and ;, and in the three the
    // typographic apostrophe and quotes, never a straight one. The
    // Scarecrow's colours are his own list, written as he says them.
    void pelwinsSpacing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("badComma");  // a comma so followed is wrong
        QTest::addColumn<QString>("badMark");   // a mark so written is wrong; empty: none is
        const QString pauseOnly = QStringLiteral(",( | {3,})?\\S"), grammatical = QStringLiteral(",( {3,})?\\S");
        const QString straight = QStringLiteral("['\"]");
        QTest::newRow("en") << "en" << pauseOnly << QString();
        QTest::newRow("fr") << "fr" << pauseOnly << QStringLiteral("[^\\x{a0}][?!:;]|") + straight;
        QTest::newRow("de") << "de" << grammatical << straight;
        QTest::newRow("es") << "es" << grammatical << straight;
    }
    void pelwinsSpacing()
    {
        QFETCH(QString, language);
        QFETCH(QString, badComma);
        QFETCH(QString, badMark);
        static const QRegularExpression sentence(QStringLiteral("[.?!]( {1,2}| {4,})\\S"));
        const QRegularExpression comma(badComma);
        const QRegularExpression mark(badMark);
        for (const QString& text : std::as_const(explored(language).texts)) {
            QVERIFY2(!text.contains(sentence), qPrintable(text));
            QVERIFY2(!text.contains(comma), qPrintable(text));
            QVERIFY2(badMark.isEmpty() || !text.contains(mark), qPrintable(text));
        }
    }

    // The answer to the gnome code is the code the Scarecrow told.
    void codeInTheAnswer()
    {
        const Game g(QStringLiteral("P0=1 P1=1 P2=1 P3=2 P9=2 P6=2 P8=2 P13=1 scarecrow=1 code=615243"));
        const std::optional<Goal> goal = CurrentGoal(g.state);
        QVERIFY(goal);
        QVERIFY2(goal->hints[2].contains(QStringLiteral("Magenta, Red, Blue, Yellow, Cyan, Green")), qPrintable(goal->hints[2]));
    }

    // A state no game can write (a damaged save) has no goal to name.
    void noGoalForTheImpossible()
    {
        // The banana given, and nothing had for it.
        const Game g(QStringLiteral("P0=1 P1=1 P2=1 P3=2"));
        QVERIFY(!CurrentGoal(g.state));
    }

private:
    // What the book says in every state a game can reach, worked out once.
    struct Explored {
        int states = 0;
        bool ending = false;
        QStringList goalless;  // the states with no goal
        QSet<QString> texts;   // every goal line, hint and line of the story so far
    };
    // In a language other than English, its words are read as the game
    // would show them, and the game goes back to English after.
    const Explored& explored(const QString& language = QStringLiteral("en"))
    {
        if (const auto known = explored_.find(language); known != explored_.end())
            return known->second;
        UseLanguage(language);
        auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        Explored& e = explored_[language];
        ExploreStory([&e](const StoryState& here) {
            ++e.states;
            const std::optional<Goal> goal = CurrentGoal(here);
            if (!goal) {
                e.goalless << described(here);
                return false;
            }
            e.ending = e.ending || goal->id == QLatin1String("done");
            e.texts.insert(GoalLine(*goal));
            for (const QString& line : StorySoFar(here))
                e.texts.insert(line);
            for (const QString& hint : goal->hints)
                e.texts.insert(QString(hint).remove(GnomeCodeColours(here.GnomeCode)));
            return goal->id != QLatin1String("done");  // the window has closed
        });
        return e;
    }

    std::map<QString, Explored> explored_;
    QStringList lines_;
    QStringList expected_;  // the goal each line of the walkthrough stands in
    QTemporaryDir saves_;
};

QTEST_GUILESS_MAIN(TestHints)
#include "test_hints.moc"
