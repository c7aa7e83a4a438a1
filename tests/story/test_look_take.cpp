/*
 * Checks how the story answers a look or a take on each prop kind, and that world data naming a
 * scene the story lacks is reported. Each `_data` slot adds rows that its twin slot reads back
 * with QFETCH. A Game from the support helpers provides the stage log, the line colours, the shown
 * room and the state. Most checks compare that log entry by entry. Others check progress(), which
 * lists the story fields a click has set.
 */
#include <QtTest>

#include "core/game_state.h"
#include "core/random.h"
#include "interaction/actions.h"
#include "story/story.h"
#include "world/catalogue.h"
#include "support/story_game.h"

using namespace bramble;


// Every private slot is one QtTest case. A slot with a `_data` twin runs once for each row added
// there, fetching the columns by the names given in addColumn.
class TestLookTake : public QObject {
    Q_OBJECT
private slots:
    // Every scene the world data names is one the story has, and a kind
    // that names one it lacks is told by its kind and its scene: a misspelt
    // name would leave a prop silent, and the game does not start on it.
    void missingScene_data()
    {
        // `added` is appended to the game's own world data as one more text, so an empty string
        // leaves the world as the game ships it.
        QTest::addColumn<QString>("added");  // a kind after the game's own data
        QTest::addColumn<QString>("missing");
        // Every failing row declares the same Statue kind, so each expected message begins with
        // "kind Statue".
        const QString kind = QStringLiteral("kind Statue \"statue\"\n");
        // Builds the expected report from the action word and the misspelt scene. For example,
        // "look" and "LookAtPunp" give "kind Statue: its look names the scene LookAtPunp, which
        // the story does not have".
        auto lacks = [](const char* action, const char* scene) {
            return QStringLiteral("kind Statue: its %1 names the scene %2, which the story does not have")
                .arg(QLatin1String(action), QLatin1String(scene));
        };
        // An empty `missing` means MissingScene finds nothing to report.
        QTest::newRow("the game's own") << QString() << QString();
        QTest::newRow("the story's scenes")
            << kind + "look LookAtPump\ntake TakeIdol\ninteract TalkToScarecrow\nuse UseOnTinman" << QString();
        QTest::newRow("look") << kind + "look LookAtPunp" << lacks("look", "LookAtPunp");
        QTest::newRow("take") << kind + "take TakeIdoll" << lacks("take", "TakeIdoll");
        QTest::newRow("interact") << kind + "interact TalkToScarecrw" << lacks("interact", "TalkToScarecrw");
        // This row also names a correct interact scene first, so only the misspelt use line can be
        // the one reported.
        QTest::newRow("use") << kind + "interact TalkToScarecrow\nuse UseOnTinMan" << lacks("use", "UseOnTinMan");
    }
    void missingScene()
    {
        QFETCH(QString, added);
        QFETCH(QString, missing);
        Catalogue world;
        QString error;
        // Parsing must succeed even with misspelt scene names, because checking them is left to
        // MissingScene against the story's answers.
        QVERIFY2(ParseCatalogue(WorldData() << added, &world, &error), qPrintable(error));
        QCOMPARE(MissingScene(world, StoryAnswers()), missing);
    }

    // Look: every kind, as the player sees it in the two lines.
    void look_data()
    {
        // The kind is an int index that KindOf turns into the Kind passed to LookAtProp; the "no
        // prop" row uses 0.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("log");
        // Most kinds clear the stage and then have the narrator say one text, so each such row
        // expects exactly two log entries: kCleared, then narrator(text).
        auto narrated = [](int kind, const QString& text) {
            QTest::addRow("%d", kind) << kind << QStringList{kCleared, narrator(text)};
        };
        // The texts are matched exactly, so doubled spaces, stars and spelling must stay as the
        // game shows them.
        narrated(1, "It's a toilet,  what else can I say?");
        narrated(2, "It's the haystack you landed in.");
        narrated(3, "This gnome's red.");
        narrated(4, "This gnome's yellow.");
        narrated(5, "This gnome's green.");
        narrated(6, "This gnome's cyan.");
        narrated(7, "This gnome's blue.");
        narrated(8, "This gnome's magenta.");
        narrated(9, "I think it's a fridge.");
        narrated(10, "I think it's a scarecrow.");
        narrated(11, "I think it's a man of tin.");
        narrated(12, "A frog.");
        narrated(13, "A chanting frog.");
        narrated(14, "A frog.");
        narrated(15, "A chanting frog.");
        narrated(16, "Strangly I'm not scared.   *");
        narrated(17, "Strangly I'm not scared.   *");
        narrated(18, "There's an inscription here saying: ''World's Oldest Chicken''");
        narrated(19, "Which came first,  the chicken or the egg?");
        narrated(20, "It's empty.");
        narrated(21, "I wonder what those golden speckles mean.");
        narrated(22, "A goose.   *");
        narrated(23, "A mirror.   It seems to have an electric socket.");
        narrated(24, "Brain tank.");
        narrated(25, "The scarecrow's head is in the braintank.");
        narrated(26, "The scarecrow is in pieces.");
        narrated(27, "An extension cord.");
        narrated(28, "Mmm,  shiny, frog idol.");
        narrated(29, "Oh dear,  who stole the idol?");
        narrated(30, "The scarecrow is in pieces.");
        QTest::addRow("31") << 31 << QStringList{kCleared, QStringLiteral("say 1 [Tinman] How long has that funnel been on his head?.")};
        narrated(32, "It's a sauna oven.");
        narrated(33, "It's a sauna oven.   *");
        narrated(34, "It's an egg with golden speckles.");
        narrated(35, "It's the fridge's light.   *");
        narrated(36, "It didn't grow overnight,  but it did grow.");
        narrated(37, "It's a leprechaun.");
        narrated(38, "It looks like a first aid box or something.");
        narrated(39, "It's the toilet,  but with a porthole in it.");
        narrated(40, "A monkey on a bike,  how original.   *");
        narrated(41, "A monkey on a bike,  how original.   *");
        narrated(42, "A monkey on a bike,  how original.   *");
        QTest::addRow("43") << 43 << QStringList{QStringLiteral("say 0 [Pelwin] That's meant to be a pump."),
                                                 QStringLiteral("say 1 [Robin] Pelwin,  your graphics are so lazy.")};
        // With no prop the log stays empty, so the repeat check below compares two empty slices.
        QTest::addRow("no prop") << 0 << QStringList{};
    }
    void look()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, log);
        Game game;
        // A copy of the state taken before looking, so the room can be compared afterwards.
        const GameState before = game.state;
        LookAtProp(game.s, KindOf(kind));
        compareLog(game.stage.log, log);
        // Looking changes nothing, and says the same again.
        QCOMPARE(game.progress(), QString());
        LookAtProp(game.s, KindOf(kind));
        // The second look appends its entries after the first look's `log.size()` entries, and
        // they must be the same ones in the same order.
        QCOMPARE(game.stage.log.mid(log.size()), game.stage.log.mid(0, log.size()));
        QCOMPARE(game.state.CurrentRoom, before.CurrentRoom);
    }

    // Tab names a prop by what it shows, even where the prop answers as
    // another: the hose beside the monkey speaks for the monkey.
    void revealNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Index turns the Kind into the int the column holds, and KindLabel takes that int back.
        QTest::newRow("the hose") << Index(Kind::Hose) << "hose";
        QTest::newRow("the monkey beside it") << Index(Kind::MonkeyPedalling) << "monkey on a bike";
        QTest::newRow("the monkey without his chain") << Index(Kind::MonkeyWithoutChain) << "monkey on a bike";
        QTest::newRow("the hen on her plaque") << Index(Kind::Chicken) << "World's Oldest Chicken";
        QTest::newRow("the goose in the same box") << Index(Kind::Goose) << "goose";
        QTest::newRow("the box with her egg") << Index(Kind::PlainEgg) << "plain egg";
    }
    void revealNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QCOMPARE(KindLabel(kind), name);
    }

    // Each call overwrites the stage's lines, so every colour is read straight after the call that
    // set it. Colours are compared as exact Bgr values.
    void colours()
    {
        Game game;
        LookAtProp(game.s, Kind::TinmanWithoutFunnel);
        QCOMPARE(game.stage.lines[1].colour, Bgr(0x00C0C0C0));
        LookAtProp(game.s, Kind::Pump);
        QCOMPARE(game.stage.lines[0].colour, Bgr(0x00FFFFFF));
        QCOMPARE(game.stage.lines[1].colour, Bgr(0x00FFC0C0));
        TakeProp(game.s, Kind::Scarecrow);
        QCOMPARE(game.stage.lines[1].colour, Bgr(0x00408040));
        game.state.LeprechaunCaught = 1;
        TakeProp(game.s, Kind::Leprechaun);
        QCOMPARE(game.stage.lines[0].colour, Bgr(0x0040C040));
    }

    // Take: every row with its condition, its answer, what it changes and
    // whether the room is drawn again.
    void take_data()
    {
        QTest::addColumn<int>("kind");
        // `setup` is the text the Game is built from, for example "room=9" or "P12=2"; an empty
        // text starts a fresh game.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("log");
        // progress() after the take; this includes the setup's own fields, as the "22 again" row
        // shows with P12=2 kept.
        QTest::addColumn<QString>("progress");  // afterwards
        // A refusal row has no setup, clears the stage, has one narrator line and leaves progress
        // empty.
        auto refused = [](int kind, const QString& text) {
            QTest::addRow("%d", kind) << kind << QString() << QStringList{kCleared, narrator(text)} << QString();
        };
        refused(1, "*");
        refused(2, "You don't need it.   *");
        for (int k = 3; k <= 8; ++k)
            refused(k, "They're all too heavy to hold.");
        refused(9, "*");
        QTest::addRow("10") << 10 << QString() << QStringList{kCleared, QStringLiteral("say 1 [Scarecrow] I'm not leaving.")} << QString();
        QTest::addRow("11") << 11 << QString() << QStringList{kCleared, QStringLiteral("say 1 [Tinman] I want to stay here.")} << QString();
        QTest::addRow("31") << 31 << QString() << QStringList{kCleared, QStringLiteral("say 1 [Tinman] I want to stay here.")} << QString();
        for (int k = 12; k <= 15; ++k)
            refused(k, "I don't think you should bother it.");
        refused(16, "*How 'bout NO.");
        refused(17, "*How 'bout NO.");
        refused(18, "You don't need it.");
        // Taking the plain egg sets P11=1 and redraws the current room, which is room 0 with no
        // setup.
        QTest::addRow("19 the plain egg") << 19 << QString()
            << QStringList{kCleared, narrator("Actually,  this is something good enough to take."), "room 0"} << "P11=1";
        refused(20, "That would ruin the game.");
        refused(21, "*How productive.");
        // With P12 already 2, the goose answers with a reminder and nothing changes.
        QTest::addRow("22 again") << 22 << "P12=2"
            << QStringList{kCleared, narrator("You took the egg.   You don't need the goose.")} << "P12=2";
        // The golden egg plays a scene between "begin" and "end" that waits once, then shows card
        // 4 and redraws room 9, setting P12=1.
        QTest::addRow("22 the golden egg") << 22 << "room=9"
            << QStringList{kCleared, "begin", narrator("Hang on.   It's laid a golden egg."), "wait", "end", "card 4", "room 9"}
            << "P12=1";
        refused(23, "You can't take that.");
        refused(24, "You can't take that.");
        refused(25, "You can't take that.");
        QTest::addRow("26 the head") << 26 << "room=14"
            << QStringList{kCleared, narrator("You take the scarecrow's head."), "room 14"} << "P6=1";
        refused(27, "You don't need it,  *");
        QTest::addRow("28 the idol") << 28 << "room=4"
            << QStringList{kCleared, narrator("You take the Frogs' idol."), "room 4"} << "P5=1";
        QTest::addRow("28 given away") << 28 << "P5=2"
            << QStringList{kCleared, narrator("You took that before.")} << "P5=2";
        refused(29, "*How low can you go?");
        refused(30, "*");
        refused(32, "You can't take that.");
        refused(33, "You can't take that.");
        QTest::addRow("34 the speckled egg") << 34 << "room=15"
            << QStringList{kCleared, narrator("You take the egg."), "room 15"} << "P10=1";
        refused(35, "You can't take that.");
        refused(36, "You can't take that.");
        QTest::addRow("37 free") << 37 << "room=3"
            << QStringList{kCleared, narrator("He's too quick for you."), "room 3"} << QString();
        QTest::addRow("37 caught") << 37 << "room=3 leprechaun=1"
            << QStringList{"say 0 [Leprechaun] *", narrator("He's too quick for you.")} << QString();
        // The first take of the kit sets P1, P2 and P3 to 1. With P3 at 2, the take changes
        // nothing.
        QTest::addRow("38 the kit") << 38 << QString()
            << QStringList{kCleared, narrator("*")} << "P1=1 P2=1 P3=1";
        QTest::addRow("38 empty") << 38 << "P1=1 P2=1 P3=2"
            << QStringList{kCleared, narrator("There's nothing else in the kit.")} << "P1=1 P2=1 P3=2";
        refused(39, "Do you honestly think I'd let you do that?");
        for (int k = 40; k <= 42; ++k)
            refused(k, "Monkeys aren't pets.");
        // The pump row logs the narrator before kCleared, the reverse of every other row.
        QTest::addRow("43 the pump") << 43 << QString() << QStringList{narrator("*"), kCleared} << QString();
        QTest::addRow("no prop") << 0 << QString() << QStringList{} << QString();
    }
    void take()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QStringList, log);
        QFETCH(QString, progress);
        Game game(setup);
        TakeProp(game.s, KindOf(kind));
        compareLog(game.stage.log, log);
        QCOMPARE(game.progress(), progress);
        // CurrentPart becomes 4 only in rows whose log shows "card 4", and stays 0 otherwise.
        QCOMPARE(int(game.state.CurrentPart), log.contains(QStringLiteral("card 4")) ? 4 : 0);
    }

    // The golden egg stops at once when the game goes away during its wait:
    // no card, no redraw.
    void goldenEggAbandoned()
    {
        Game game(QStringLiteral("room=9"));
        // Setting `gone` before the take makes the scene's wait find the game gone.
        game.stage.gone = true;
        TakeProp(game.s, Kind::Goose);
        // The log ends at the wait, so neither the card nor the redraw was reached.
        QCOMPARE(game.stage.log.last(), QStringLiteral("wait"));
        // The golden egg is already carried even though the scene stopped at its wait.
        QCOMPARE(game.state[Item::GoldenEgg], std::uint8_t(kCarried));
        QCOMPARE(int(game.state.CurrentPart), 0);
    }

    // The dispatch finds the kind from the room on screen.
    void clickNamesTheImage()
    {
        Game game;
        // LoadRoom fills `s.shown`, whose image 0 in room 1 must be the haystack for the click
        // below to mean it.
        LoadRoom(game.s, 1);  // the haystack meadow
        QCOMPARE(game.s.shown.kindOf(0), int(Kind::Haystack));
        // ClickProp dispatches on CurrentAction, so setting kLook makes the click a look.
        game.state.CurrentAction = kLook;
        ClickProp(game.s, 0);
        QCOMPARE(game.stage.lines[1].text, QStringLiteral("It's the haystack you landed in."));
        game.stage.log.clear();
        // Image 5 of this room holds no prop, so the click must log nothing, which is why the log
        // was cleared first.
        ClickProp(game.s, 5);  // an empty image
        QCOMPARE(game.stage.log, QStringList());
    }
};

// The test runs without a GUI application. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestLookTake)
#include "test_look_take.moc"
