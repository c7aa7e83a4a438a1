/*
 * Drives the two prop actions, InteractWithProp and UseItemOnProp, through data-driven QtTest
 * tables and checks what the stage logged and the progress string a Game fixture reports
 * afterwards. Each row gives a kind number, a setup string of tokens such as "P15=1", "room=3" or
 * "selected=9", the expected log lines and the expected progress. Other cases check side effects
 * on rooms, chapters and state bytes, the player's name in translated lines, scenes that stop once
 * the stage reports the game gone, and the gnome colour code from drawing through telling to
 * entry. A scope guard switches the language back to English after each translated case, so later
 * cases still compare English text.
 */
#include <QtTest>

#include "core/language.h"
#include "interaction/actions.h"
#include "story/story.h"
#include "support/story_game.h"

using namespace bramble;

namespace {

// The Game fixture's player is named Robin unless a case sets PlayerName, so player lines expect
// "say 0 [Robin] text" in the upper slot 0.
QString player(const QString& text) { return QStringLiteral("say 0 [Robin] ") + text; }
// Builds a line for the lower slot 1 with the given speaker, e.g. lower("Goose", "Honk.") is "say
// 1 [Goose] Honk."; upper below is the same for slot 0.
QString lower(const char* who, const QString& text) { return QStringLiteral("say 1 [%1] ").arg(QString::fromUtf8(who)) + text; }
QString upper(const char* who, const QString& text) { return QStringLiteral("say 0 [%1] ").arg(QString::fromUtf8(who)) + text; }
// The shared answer to a Use that pairs an item and a prop with no scene of their own, spoken by
// Pelwin in the lower slot.
const QString kRefusal = QStringLiteral("say 1 [Pelwin] You can't use those together.");
// A lower-slot line with no speaker and no text, logged where a talk ends without a reply.
const QString kLowerCleared = QStringLiteral("say 1 [] ");

// One row of a scene table: the prop, the game it meets, what is said, and
// the progress bytes afterwards.
void columns()
{
    // kind goes through KindOf, setup builds the Game, log is handed to compareLog, and progress
    // is compared with game.progress() after the call.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("progress");
}
// Appends one row in the column order set by columns(). The log rows write "*" where the exact
// wording is left to compareLog's matching.
void row(const char* name, int kind, const QString& setup, const QStringList& log, const QString& progress)
{
    QTest::newRow(name) << kind << setup << log << progress;
}

}  // namespace

class TestInteractUse : public QObject {
    Q_OBJECT
private slots:
    // Interact, kind by kind, with the conditions that change the answer.
    void interact_data()
    {
        columns();
        using L = QStringList;
        // With P15=1 the toilet runs a whole scripted talk: "begin", one "wait" per exchange, a
        // redraw of room 0, then a move to room 1 and "end". The expected progress drops P15 and
        // gains P0=1.
        row("1 the porthole", 1, "P15=1",
            L{"begin", kCleared, narrator("*"), "wait",
              player("*"), narrator("Well Robin,  it seems to be a porthole to a parallel universe."), "room 0", "wait",
              player("*"), narrator("Apparently."), "wait",
              player("*"), narrator("Jump in!"), "wait",
              player("*"), narrator("*"), "wait",
              "room 1", kCleared, narrator("Lucky you landed in that haystack, Robin."), "wait",
              narrator("*"), "wait",
              player("Ouch!"), narrator("*"), "end"},
            "P0=1");
        row("2 haystack", 2, "", L{kCleared, narrator("You've already got the needle.")}, "");
        // Kinds 3 to 8 all give the same two lines when no code has been told; addRow puts each
        // kind number into its row name.
        for (int k = 3; k <= 8; ++k)
            QTest::addRow("%d gnome before the code", k) << k << QString()
                << L{player("I have a strange feeling that did something."), narrator("It did,  but it isn't significant yet.")} << QString();
        // With room=6 the fridge only logs "room 15", a room change with no speech.
        row("9 fridge", 9, "room=6", L{"room 15"}, "");
        row("10 scarecrow", 10, "", L{"begin", player("Hi I'm Robin."), lower("Scarecrow", "*"), "wait",
                                      player("*"), lower("Scarecrow", "*"), "wait", player("*"), lower("Scarecrow", "*"), "end"}, "");
        row("11 tinman", 11, "", L{"begin", player("Hi I'm Robin."), lower("Tinman", "*"), "wait",
                                   player("*"), lower("Tinman", "*"), "end"}, "");
        // Once P4=2 the tinman only thanks you and leaves the byte as it is. Kind 31 on the next
        // row gives the same line with no setup at all.
        row("11 tinman with his heart", 11, "P4=2", L{kCleared, lower("Tinman", "Thanks again for the heart.")}, "P4=2");
        row("31 tinman without his funnel", 31, "", L{kCleared, lower("Tinman", "Thanks again for the heart.")}, "");
        for (int k = 12; k <= 15; ++k)
            QTest::addRow("%d frog", k) << k << QString() << L{kCleared, narrator("I don't think you should bother it.")} << QString();
        row("16 monster", 16, "", L{player("*"), narrator("*")}, "");
        row("17 monster", 17, "", L{player("*"), narrator("*")}, "");
        row("18 chicken", 18, "", L{player("*"), lower("World's Oldest Chicken", "Bacok.")}, "");
        row("19 plain egg", 19, "", L{kCleared, narrator("I think the TAKE option would have a better result.")}, "");
        row("20 empty basket", 20, "", L{kCleared, narrator("Nope,  nothing hiding in there.")}, "");
        row("21 basket with egg", 21, "", L{kCleared, narrator("Only time will tell what's inside.")}, "");
        row("22 goose", 22, "", L{player("*"), lower("Goose", "Honk.")}, "");
        // Without both P6=2 and P8=2 the mirror gets the player's greeting and an empty lower
        // line. With both set, as in the "mirror" row of theNameGoesInWhole, the Scarecrow
        // answers.
        row("23 mirror unplugged", 23, "P6=2", L{player("Hello Mirror.   Is there anyone in there?"), kLowerCleared}, "P6=2");
        row("27 cord, no head", 27, "P8=2", L{player("Hello Mirror.   Is there anyone in there?"), kLowerCleared}, "P8=2");
        row("24 brain tank", 24, "", L{kCleared, narrator("What good's a brain tank without a brain.")}, "");
        row("25 tank with head", 25, "", L{kCleared, narrator("*")}, "");
        row("26 scarecrow in pieces", 26, "", L{kCleared, narrator("He can't talk,  he's in pieces.")}, "");
        row("28 idol", 28, "", L{kCleared, narrator("*")}, "");
        row("29 empty stand", 29, "", L{kCleared, narrator("What are you going to do?   Sit on it?")}, "");
        row("30 headless scarecrow", 30, "", L{kCleared, narrator("There's nothing you can do with that.")}, "");
        row("32 oven", 32, "", L{kCleared, narrator("*")}, "");
        row("33 oven with funnel", 33, "", L{kCleared, narrator("*")}, "");
        row("34 speckled egg", 34, "", L{player("*"), kLowerCleared}, "");
        row("35 fridge light", 35, "", L{kCleared, narrator("I can't be bothered to animate it.")}, "");
        // The ending redraws room 0 and sleeps before its scene, then logs "end game" after the
        // scene's "end"; P15=2 is kept.
        row("36 the ending", 36, "room=1 P15=2",
            L{"room 0", "sleep 0", "begin", kCleared, narrator("Well,  I can't think of anything dramatic to say,  other than..."), "wait",
              kCleared, narrator("You completed \"Pelwin Maskel's BRAMBLECAP  -  Episode I: Copperknot\" !!!"), "wait", "end", "end game"},
            "P15=2");
        // The leprechaun's answer turns on the leprechaun token: without it he is too quick and
        // room 3 is redrawn, with leprechaun=1 he speaks in the upper slot.
        row("37 leprechaun", 37, "room=3", L{kCleared, narrator("He's too quick for you."), "room 3"}, "");
        row("37 caught", 37, "room=3 leprechaun=1", L{upper("Leprechaun", "*"), kLowerCleared}, "");
        row("38 first-aid box", 38, "", L{kCleared, narrator("You can't use it.   Try using TAKE on it.")}, "");
        // Kind 39 logs the narrator with empty text, not a "*" match.
        row("39 porthole", 39, "", L{kCleared, narrator("")}, "");
        row("40 fridge monkey", 40, "room=15", L{"begin", player("Hello monkey,  I'm Robin."), lower("Fridge Monkey", "*"), "wait",
                                                 player("*"), lower("Fridge Monkey", "*"), "wait", player("*"), lower("Fridge Monkey", "*"), "end"}, "");
        row("41 fridge monkey fed", 41, "room=15 P3=2", L{upper("Fridge Monkey", "*"), lower("Robin", "*")}, "P3=2");
        row("42 pump monkey", 42, "room=11", L{"begin", player("Hello monkey,  I'm Robin."), lower("Pump Monkey", "*"), "wait",
                                               player("*"), lower("Pump Monkey", "*"), "wait", player("*"), lower("Pump Monkey", "???"), "end"}, "");
        // Kind 40 in room 11 with P9=2 speaks as the Pump Monkey, so the room as well as the kind
        // picks the speaker.
        row("40 pump monkey pedalling", 40, "room=11 P9=2", L{player("*"), lower("Pump Monkey", "*")}, "P9=2");
        // Unlike the other rows, the pump logs its line before the clear.
        row("43 pump", 43, "", L{narrator("You can't use it,  only that monkey can."), kCleared}, "");
        // Kind 0 with nothing set logs nothing and changes no byte.
        row("no prop", 0, "", L{}, "");
    }
    void interact()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QStringList, log);
        QFETCH(QString, progress);
        // The fixture applies the setup tokens before the action runs.
        Game game(setup);
        InteractWithProp(game.s, KindOf(kind));
        compareLog(game.stage.log, log);
        QCOMPARE(game.progress(), progress);
        // A "begin" left open would leave the stage busy.
        QVERIFY(!game.stage.busy);  // every busy script ends its wait
    }

    // Use: each prop with the object it wants, and what it says to others.
    void use_data()
    {
        columns();
        using L = QStringList;
        // These kinds accept no item: each is tried once holding the banana (selected=3 with P3=1)
        // and once holding nothing. Both get the refusal and P3 stays 1.
        for (int k : {1, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 18, 19, 21, 22, 26, 27, 28, 29, 30, 31, 34, 35, 36, 43}) {
            QTest::addRow("%d takes no banana", k) << k << "selected=3 P3=1" << L{kCleared, kRefusal} << "P3=1";
            QTest::addRow("%d takes nothing", k) << k << "" << L{kCleared, kRefusal} << "";
        }
        row("38 first-aid box", 38, "", L{kCleared, narrator("You can't use anything on it.")}, "");
        // Porthole 39 with item 15 says a line ending "Toilet''." and leaves P15 at 1.
        row("39 porthole", 39, "selected=15 P15=1", L{kCleared, narrator("*Toilet''.")}, "P15=1");
        // Using item 15 on the beans in room 1 moves P15 from 1 to 2.
        row("2 the beans", 2, "selected=15 P15=1 room=1", L{kCleared, narrator("*")}, "P15=2");
        row("2 anything else", 2, "selected=14 P14=1", L{kCleared, kRefusal}, "P14=1");
        // Giving the heart runs a talk that redraws room 14 and logs "card 3" after "end". P4 goes
        // from 1 to 2 and P7 becomes 1.
        row("11 the heart", 11, "selected=4 P4=1 room=14",
            L{"begin", player("*"), lower("Tinman", "*"), "wait", player("*"), lower("Tinman", "*"), "room 14", "wait", "end", "card 3"},
            "P4=2 P7=1");
        row("11 anything else", 11, "selected=2 P2=1", L{kCleared, kRefusal}, "P2=1");
        // The thermometer on the monster runs a short talk and sets P4=1 while P1 stays 1. The
        // next two rows show the already-done line once P4 is 1 or 2.
        row("16 the thermometer", 16, "selected=1 P1=1",
            L{"begin", player("*"), narrator("To NOT tell the truth... No."), "wait", player("*"), narrator("*"), "end"}, "P1=1 P4=1");
        row("16 the thermometer, the heart carried", 16, "selected=1 P1=1 P4=1",
            L{kCleared, narrator("You've already done that.")}, "P1=1 P4=1");
        row("17 the thermometer again", 17, "selected=1 P1=1 P4=2", L{kCleared, narrator("You've already done that.")}, "P1=1 P4=2");
        row("16 anything else", 16, "selected=2 P2=1", L{kCleared, kRefusal}, "P2=1");
        // The goose egg goes into the basket only when sauna=1, and then P10 moves to 2. Cold, the
        // next row keeps P10=1 and does not redraw.
        row("20 the egg, sauna lit", 20, "selected=10 P10=1 sauna=1 room=9",
            L{kCleared, narrator("You put the goose egg in the basket/box thingy."), "room 9"}, "P10=2");
        row("20 the egg, sauna cold", 20, "selected=10 P10=1 room=9",
            L{kCleared, narrator("That's a good idea.   But maybe some other time.")}, "P10=1");
        row("20 anything else", 20, "selected=11 P11=1 sauna=1", L{kCleared, kRefusal}, "P11=1");
        // The cord works on either kind 23 or 24 with the same line, setting P8=2. On kind 24 the
        // head sets P6=2 instead.
        row("23 the cord", 23, "selected=8 P8=1 room=7",
            L{kCleared, narrator("You plug the extension cord into the mirror and braintank."), "room 7"}, "P8=2");
        row("23 anything else", 23, "selected=6 P6=1 room=7", L{kCleared, kRefusal, "room 7"}, "P6=1");
        row("24 the cord", 24, "selected=8 P8=1 room=7",
            L{kCleared, narrator("You plug the extension cord into the mirror and braintank."), "room 7"}, "P8=2");
        row("24 the head", 24, "selected=6 P6=1 room=7",
            L{kCleared, narrator("You toss the scarecrow's brain into the braintank."), "room 7"}, "P6=2");
        // Kind 25 with nothing selected refuses and still redraws room 7.
        row("25 nothing", 25, "room=7", L{kCleared, kRefusal, "room 7"}, "");
        row("32 the funnel", 32, "selected=7 P7=1 room=16", L{kCleared, narrator("You sit the funnel in the hole."), "room 16"}, "P7=2");
        // The matches on the oven without its funnel say something but keep P2=1. On kind 33 they
        // shake the floor and P7 drops from 2 to 1.
        row("32 the matches", 32, "selected=2 P2=1 room=16", L{kCleared, narrator("*")}, "P2=1");
        row("32 anything else", 32, "selected=1 P1=1", L{kCleared, kRefusal}, "P1=1");
        row("33 the matches", 33, "selected=2 P2=1 P7=2 room=16",
            L{kCleared, narrator("You light and wet the coals."), "shake", "room 16"}, "P2=1 P7=1");
        row("33 anything else", 33, "selected=7 P7=2", L{kCleared, kRefusal}, "P7=2");
        // Gold handed to the caught leprechaun sets P12=2 and P15=1. Uncaught, he is too quick and
        // P12 stays 1.
        row("37 gold for the caught", 37, "selected=12 P12=1 leprechaun=1 room=3", L{upper("Leprechaun", "*"), kLowerCleared}, "P12=2 P15=1");
        row("37 gold, too quick", 37, "selected=12 P12=1 room=3", L{kCleared, narrator("He's too quick for you."), "room 3"}, "P12=1");
        // The cloak keeps P14=1 whether or not he was caught. Only the line differs, and effects()
        // shows the catch is recorded in LeprechaunCaught.
        row("37 the cloak again", 37, "selected=14 P14=1 leprechaun=1",
            L{upper("Leprechaun", "You've already caught me,  silly."), kLowerCleared}, "P14=1");
        row("37 the cloak", 37, "selected=14 P14=1", L{upper("Leprechaun", "Unhand me.   Ooh I've been caught."), kLowerCleared}, "P14=1");
        row("37 anything else, caught", 37, "selected=2 P2=1 leprechaun=1", L{kCleared, kRefusal}, "P2=1");
        // With nothing selected, the leprechaun's refusal and his quickness come as one combined
        // line.
        row("37 anything else", 37, "room=3",
            L{kCleared, narrator("You can't use those together,  and besides,  he's too quick for you."), "room 3"}, "");
        // The idol scene ends, then an "ask" dialog explains the skipped sequence, then room 14 is
        // redrawn. P5 goes from 1 to 2.
        row("10 the idol", 10, "selected=5 P5=1 room=14",
            L{"begin", upper("Scarecrow", "*"), lower("Robin", "*"), "wait",
              upper("Frog #1", "*"), lower("Scarecrow", "*"), "wait",
              upper("Scarecrow", "Quick, Robin!   Hide me!  Hide me!"), lower("Frog #2", "*"), "end",
              "ask [Pelwin Maskel's Bramblecap] For reasons of violence involving frogs ripping Scarecrow to pieces,  "
              "the following sequence was taken out of the game.",
              "room 14"},
            "P5=2");
        row("10 anything else", 10, "selected=3 P3=1", L{kCleared, kRefusal}, "P3=1");
        // The banana for the fridge monkey moves P3 to 2 and also sets P8=1 and P9=1.
        row("40 the banana", 40, "selected=3 P3=1 room=15",
            L{"begin", player("Here you go monkey."), lower("Fridge Monkey", "*"), "wait",
              upper("Fridge Monkey", "*"), lower("Robin", "*"), "end"},
            "P3=2 P8=1 P9=1");
        row("41 the chain in the fridge", 41, "selected=9 P9=1 room=15", L{kCleared, kRefusal}, "P9=1");
        // The chain scene nests: an inner "end" and "card 2" come before the outer "end", and P9
        // moves to 2.
        row("42 the chain", 42, "selected=9 P9=1 room=11",
            L{"begin", player("Here you go monkey."), lower("Pump Monkey", "*"), "wait",
              player("*"), lower("Pump Monkey", "*"), "wait", "room 11",
              player("'Hi'"), lower("Pump Monkey", "???"), "wait", "end", "card 2", "end"},
            "P9=2");
        // The pump monkey refuses the banana inside its own begin/end pair.
        row("42 the banana", 42, "selected=3 P3=1 room=11", L{"begin", kCleared, kRefusal, "end"}, "P3=1");
        // With no prop, holding the banana logs nothing and keeps P3=1.
        row("no prop", 0, "selected=3 P3=1", L{}, "P3=1");
    }
    void use()
    {
        QFETCH(int, kind);
        QFETCH(QString, setup);
        QFETCH(QStringList, log);
        QFETCH(QString, progress);
        Game game(setup);
        UseItemOnProp(game.s, KindOf(kind));
        compareLog(game.stage.log, log);
        QCOMPARE(game.progress(), progress);
        QVERIFY(!game.stage.busy);
    }

    // The other effects of the scenes above: rooms, chapters and state bytes.
    void effects()
    {
        {
            // The toilet scene's first redraw, recorded as view 0, shows room 0 with its prop 0 as
            // ToiletWithPorthole, and the player ends in room 1.
            Game game(QStringLiteral("P15=1"));
            InteractWithProp(game.s, Kind::Toilet);
            QCOMPARE(game.stage.views[0].room, 0);
            QCOMPARE(game.stage.views[0].kindOf(0), int(Kind::ToiletWithPorthole));
            QCOMPARE(game.state.CurrentRoom, 1);
        }
        {
            // The chain makes part 2 current and swaps prop 1 of the shown room to
            // MonkeyPedalling.
            Game game(QStringLiteral("selected=9 P9=1 room=11"));
            UseItemOnProp(game.s, Kind::MonkeyWithoutChain);
            QCOMPARE(int(game.state.CurrentPart), 2);
            QCOMPARE(game.stage.shown.kindOf(1), int(Kind::MonkeyPedalling));
        }
        {
            // The idol marks the scarecrow torn and shows him in pieces.
            Game game(QStringLiteral("selected=5 P5=1 room=14"));
            UseItemOnProp(game.s, Kind::Scarecrow);
            QCOMPARE(int(game.state.ScarecrowTorn), 1);
            QCOMPARE(game.stage.shown.kindOf(0), int(Kind::ScarecrowInPieces));
        }
        {
            // The cloak alone, with no leprechaun token, sets LeprechaunCaught.
            Game game(QStringLiteral("selected=14 P14=1 room=3"));
            UseItemOnProp(game.s, Kind::Leprechaun);
            QCOMPARE(int(game.state.LeprechaunCaught), 1);
        }
        // The floor shake toggles the sauna both ways and leaves a normal room.
        for (int lit : {0, 1}) {
            // arg fills the sauna token with 0 or 1, so each run starts from the other state.
            Game game(QStringLiteral("selected=2 P2=1 P7=2 room=16 sauna=%1").arg(lit));
            UseItemOnProp(game.s, Kind::SaunaOvenWithFunnel);
            QCOMPARE(int(game.state.SaunaLit), 1 - lit);
            QCOMPARE(game.stage.shown.kindOf(0), int(Kind::SaunaOven));
        }
    }

    // Every line that names the player is one whole sentence with the name
    // put in once, in every language: a name that looks like a placeholder
    // stays as typed.
    void theNameGoesInWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("use");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        // Expands one template into three rows, one per name, replacing each "NAME" with it.
        // QString(line) copies the const template so replace can change it.
        const auto rows = [](const char* language, const char* what, int kind, bool use, const char* setup,
                             const QString& line) {
            // "%1 %2" and "%2%1" look like QString::arg markers. The expected text keeps them
            // literally, e.g. "Well %1 %2,  it seems to be a porthole...", so a name filled in by
            // a later arg call would fail the row.
            for (const QString& name : {QStringLiteral("Robin"), QStringLiteral("%1 %2"), QStringLiteral("%2%1")})
                QTest::addRow("%s %s, %s", language, what, qPrintable(name))
                    << QString::fromLatin1(language) << kind << use << QString::fromLatin1(setup) << name
                    << QString(line).replace(QLatin1String("NAME"), name);
        };
        rows("en", "porthole", 1, false, "P15=1", narrator("Well NAME,  it seems to be a porthole to a parallel universe."));
        rows("en", "haystack", 1, false, "P15=1", narrator("Lucky you landed in that haystack, NAME."));
        rows("en", "fridge monkey", 40, false, "room=15", QStringLiteral("say 0 [NAME] Hello monkey,  I'm NAME."));
        rows("en", "pump monkey", 42, false, "room=11", QStringLiteral("say 0 [NAME] Hello monkey,  I'm NAME."));
        rows("en", "scarecrow", 10, false, "", QStringLiteral("say 0 [NAME] Hi I'm NAME."));
        rows("en", "tinman", 11, false, "", QStringLiteral("say 0 [NAME] Hi I'm NAME."));
        rows("en", "mirror", 23, false, "P6=2 P8=2",
             lower("Scarecrow", QStringLiteral("Oh, hello NAME.   Those frogs sure gave me a beating hey?")));
        rows("en", "frogs coming", 10, true, "selected=5 P5=1 room=14",
             upper("Scarecrow", QStringLiteral("Quick, NAME!   Hide me!  Hide me!")));
        // Kind 0 with a told code already entered works because the code check ends every
        // Interact, which starts the spirit's talk.
        rows("en", "spirit", 0, false, "P13=1 code=123456 entry=123456",
             lower("Mystical Whisper", QStringLiteral("NAME,  I am the spirit of the garden gnomes.")));
        // French, its speakers named in French too.
        rows("fr", "porthole", 1, false, "P15=1", narrator("Eh bien, NAME,  on dirait un hublot vers un univers parallèle."));
        rows("fr", "scarecrow", 10, false, "", QStringLiteral("say 0 [NAME] Salut,  moi c’est NAME."));
        rows("fr", "spirit", 0, false, "P13=1 code=123456 entry=123456",
             lower("Murmure mystique", QStringLiteral("NAME,  je suis l’esprit des nains de jardin.")));
        rows("de", "porthole", 1, false, "P15=1",
             narrator("Tja, NAME,  das scheint ein Bullauge in ein Paralleluniversum zu sein."));
        rows("de", "scarecrow", 10, false, "", QStringLiteral("say 0 [NAME] Hi,  ich bin NAME."));
        rows("de", "spirit", 0, false, "P13=1 code=123456 entry=123456",
             lower("Mystisches Flüstern", QStringLiteral("NAME,  ich bin der Geist der Gartenzwerge.")));
        rows("es", "porthole", 1, false, "P15=1",
             narrator("Pues,  NAME,  parece un ojo de buey que da a un universo paralelo."));
        rows("es", "scarecrow", 10, false, "", QStringLiteral("say 0 [NAME] Hola,  soy NAME."));
        rows("es", "spirit", 0, false, "P13=1 code=123456 entry=123456",
             lower("Susurro místico", QStringLiteral("NAME,  soy el espíritu de los gnomos de jardín.")));
    }
    void theNameGoesInWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(bool, use);
        QFETCH(QString, setup);
        QFETCH(QString, name);
        QFETCH(QString, line);
        // UseLanguage must accept the tag, or the row fails before anything runs.
        QVERIFY(UseLanguage(language));
        // The guard also runs when a QVERIFY returns early, so a failed row cannot leave French or
        // German active.
        const auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        Game game(setup);
        // Set after construction so it replaces the fixture's Robin.
        game.state.PlayerName = name;
        (use ? UseItemOnProp : InteractWithProp)(game.s, KindOf(kind));
        // On failure the whole log is printed, one line per entry.
        QVERIFY2(game.stage.log.contains(line), qPrintable(game.stage.log.join(QLatin1Char('\n'))));
    }

    // A conversation stops at the wait where the game went away: nothing
    // more is said and no flag of its later lines changes.
    void scenesStopWhenTheGameGoes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("use");
        QTest::addColumn<QString>("setup");
        // Each row is a scene with at least one wait, or the ending's sleep, before its later
        // effects.
        QTest::newRow("toilet") << 1 << false << "";
        QTest::newRow("heart for the tinman") << 11 << true << "selected=4 P4=1 room=14";
        QTest::newRow("idol for the scarecrow") << 10 << true << "selected=5 P5=1 room=14";
        QTest::newRow("chain for the monkey") << 42 << true << "selected=9 P9=1 room=11";
        QTest::newRow("the ending") << 36 << false << "room=1 P15=2";
        QTest::newRow("the spirit") << 0 << false << "P13=1 code=123456 entry=123456";
    }
    void scenesStopWhenTheGameGoes()
    {
        QFETCH(int, kind);
        QFETCH(bool, use);
        QFETCH(QString, setup);
        Game game(setup);
        // Marked gone before the action, so the first wait or sleep finds the game already gone.
        game.stage.gone = true;
        // A copy of the state, taken so the bytes the scene would change later can be compared.
        const GameState before = game.state;
        (use ? UseItemOnProp : InteractWithProp)(game.s, KindOf(kind));
        // The first wait (or the paint before the ending) is the last thing done.
        const auto stop = std::find_if(game.stage.log.cbegin(), game.stage.log.cend(), [](const QString& line) {
            return line == QLatin1String("wait") || line.startsWith(QLatin1String("sleep"));
        });
        QVERIFY(stop != game.stage.log.cend());
        // The stop must be the final logged line, so nothing is said after it.
        QCOMPARE(stop + 1, game.stage.log.cend());
        QVERIFY(!game.stage.log.contains(QStringLiteral("end game")));
        // Chapter, needle, cloak and scarecrow are the bytes the later lines of these scenes
        // change.
        QCOMPARE(int(game.state.CurrentPart), int(before.CurrentPart));
        QCOMPARE(game.state[Item::Needle], before[Item::Needle]);
        QCOMPARE(game.state[Item::Cloak], before[Item::Cloak]);
        QCOMPARE(int(game.state.ScarecrowTorn), int(before.ScarecrowTorn));
    }

    // The gnome code, with a fixed clock and generator.
    void drawingTheCode()
    {
        FakeClock clock;
        clock.startOfDay = 40000;
        // Two generators with the same seed, so two draws at the same clock can be compared.
        Random a(7), b(7);
        const QString code = DrawGnomeCode(a, clock);
        QCOMPARE(code.size(), 6);
        // Six digits from 1 to 6, one per gnome colour in the order colourList shows.
        QVERIFY(QRegularExpression(QStringLiteral("^[1-6]{6}$")).match(code).hasMatch());
        QCOMPARE(DrawGnomeCode(b, clock), code);  // same clock, same generator
        // Each digit reseeds from the clock: another moment, another code.
        Random c(7);
        // Half a step past the earlier moment, with a fresh generator on the same seed 7.
        clock.startOfDay = 40001.5;
        QVERIFY(DrawGnomeCode(c, clock) != code);
    }

    void colourList_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("list");
        // Digit d names the d-th colour: 1 Red, 2 Yellow, 3 Green, 4 Cyan, 5 Blue, 6 Magenta.
        QTest::newRow("in order") << "123456" << "Red, Yellow, Green, Cyan, Blue, Magenta";
        QTest::newRow("repeated colours") << "113355" << "Red, Red, Green, Green, Blue, Blue";
        // An empty code still lists six places, leaving six empty names joined by ", ".
        QTest::newRow("untold") << "" << ", , , , , ";
    }
    void colourList()
    {
        QFETCH(QString, code);
        QFETCH(QString, list);
        // The told code is appended to the setup; P8=2 and P6=2 let the Scarecrow speak from the
        // mirror.
        Game game(QStringLiteral("P8=2 P6=2 P13=1 code=") + code);
        InteractWithProp(game.s, Kind::Mirror);
        QVERIFY(game.stage.log.contains(lower("Scarecrow", list)));
        QCOMPARE(game.state.GnomeCode, code);  // told, so kept
    }

    void enteringTheCode_data()
    {
        QTest::addColumn<QString>("presses");  // gnome digits, in order
        QTest::addColumn<bool>("solved");
        // Only the last six presses count. "6245113355" and "2113355" end in 113355 and solve,
        // while "1133455" ends in 133455 and "131355" has the right digits in the wrong order.
        QTest::newRow("just the code") << "113355" << true;
        QTest::newRow("wrong presses first") << "6245113355" << true;
        QTest::newRow("seven presses, the code last") << "2113355" << true;
        QTest::newRow("a wrong press inside") << "1133455" << false;
        QTest::newRow("five of six") << "11335" << false;
        QTest::newRow("the wrong order") << "131355" << false;
    }
    void enteringTheCode()
    {
        QFETCH(QString, presses);
        QFETCH(bool, solved);
        Game game(QStringLiteral("P13=1 code=113355 room=2"));
        for (QChar digit : presses) {
            // Cleared before each press, so after the loop the log holds only the last press.
            game.stage.log.clear();
            // Digit d presses the gnome d−1 kinds after GnomeRed, so '1' is the red gnome and '6'
            // the sixth.
            InteractWithProp(game.s, KindOf(Index(Kind::GnomeRed) + digit.digitValue() - 1));
            QVERIFY(game.state.GnomeEntry.size() <= 6);
        }
        // Solving raises the code byte from told to solved and gives the cloak. Any failure leaves
        // the code told and the cloak not found.
        QCOMPARE(game.state[Item::GnomeCode], std::uint8_t(solved ? kCodeSolved : kCodeTold));
        QCOMPARE(game.state[Item::Cloak], std::uint8_t(solved ? kCarried : kNotFound));
        if (solved) {
            // The last press says nothing of its own before the spirit speaks.
            QCOMPARE(game.stage.log.first(), QStringLiteral("begin"));
            QCOMPARE(game.stage.log[1], upper("Pelwin", "You hear a mystical whisper in your mind."));
            QCOMPARE(game.stage.log[2], lower("Mystical Whisper", "Robin,  I am the spirit of the garden gnomes."));
            QCOMPARE(game.stage.log.last(), QStringLiteral("end"));
            // The spirit's talk has eight waits before its closing "end".
            QCOMPARE(game.stage.log.filter(QStringLiteral("wait")).size(), 8);
            QCOMPARE(game.stage.log[game.stage.log.size() - 2],
                     lower("Mystical Whisper", "You now have your gift.   An invisibility cloak."));
            // A solved entry is emptied, so later presses start over.
            QCOMPARE(game.state.GnomeEntry, QString());
        } else {
            // right(6) is the whole string for the five-press row, and the last six presses
            // otherwise.
            QCOMPARE(game.state.GnomeEntry, presses.right(6));
        }
    }

    // Solved, the mirror tells a new code, and the gnomes give the cloak
    // again; Use on a gnome never counts as a press.
    void solvingTwice()
    {
        // No code is set, so the mirror must draw one with the fixture's clock and then tell it.
        Game game(QStringLiteral("P8=2 P6=2 room=7"));
        auto press = [&](const QString& code) {
            for (QChar digit : code)
                InteractWithProp(game.s, KindOf(Index(Kind::GnomeRed) + digit.digitValue() - 1));
        };
        InteractWithProp(game.s, Kind::Mirror);
        const QString first = game.state.GnomeCode;
        QCOMPARE(game.state[Item::GnomeCode], std::uint8_t(kCodeTold));
        press(first);
        QCOMPARE(game.state[Item::GnomeCode], std::uint8_t(kCodeSolved));
        QCOMPARE(game.state[Item::Cloak], std::uint8_t(kCarried));

        // Pressing after success records nothing.
        game.stage.log.clear();
        // After a solve, a press only gets the player's remark and records no digit.
        press(QStringLiteral("1"));
        QCOMPARE(game.state.GnomeEntry, QString());
        QCOMPARE(game.stage.log.first(), player("I have a strange feeling that did something."));

        game.clock.now += 12345;  // a later moment draws another code
        InteractWithProp(game.s, Kind::Mirror);
        QCOMPARE(game.state[Item::GnomeCode], std::uint8_t(kCodeTold));
        const QString second = game.state.GnomeCode;
        QVERIFY(second != first);
        // Holding item 2 with five digits entered, Use on the sixth gnome must leave the entry at
        // five.
        game.state.SelectedItem = 2;
        game.state.GnomeEntry = second.left(5);
        UseItemOnProp(game.s, KindOf(Index(Kind::GnomeRed) + second.at(5).digitValue() - 1));
        QCOMPARE(game.state.GnomeEntry, second.left(5));
        // Only an Interact press adds the sixth digit and solves the second code.
        press(second.right(1));
        QCOMPARE(game.state[Item::GnomeCode], std::uint8_t(kCodeSolved));
        QCOMPARE(game.state[Item::Cloak], std::uint8_t(kCarried));
    }

    // The code check ends every Interact, even on an image with no prop.
    void codeCheckAfterAnyInteract()
    {
        // The entry has seven digits, one more than a press would ever leave. Its last six still
        // match, and an Interact on no prop solves the code.
        Game game(QStringLiteral("P13=1 code=123456 entry=9123456"));
        InteractWithProp(game.s, Kind::None);
        QCOMPARE(game.state[Item::GnomeCode], std::uint8_t(kCodeSolved));
    }
};

// Runs the cases without a GUI application, since only the logged stage is checked.
QTEST_GUILESS_MAIN(TestInteractUse)
#include "test_interact_use.moc"
