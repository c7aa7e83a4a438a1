/*
 * Tests how player input is dispatched: clicks on floor tiles, props and corner arrows, and the
 * action buttons. Each test checks what a Game fixture records on its stage: speech lines,
 * pointer, sounds, log and rooms drawn. Most tests are data-driven: a _data slot builds rows and
 * the matching slot replays each row on a fresh Game, so no state carries between rows. The
 * movement rows come from the world catalogue itself, with story-dependent exits covered by named
 * rows. The last test parses extended world text, installs it with WorldOverride and walks into
 * the added room.
 */
#include <QtTest>

#include "core/game_state.h"
#include "core/random.h"
#include "interaction/actions.h"
#include "interaction/inventory.h"
#include "interaction/movement.h"
#include "interaction/tile_looks.h"
#include "support/story_game.h"
#include "world/builder.h"
#include "world/catalogue.h"
#include "world/room_names.h"

using namespace bramble;

// Registers Pointer as a Qt metatype so it can be a column type for addColumn and QFETCH in
// actionButtonsSetActionAndPointer.
Q_DECLARE_METATYPE(bramble::Pointer)

namespace {
// A way out that a row of its own, with the story's state it needs, checks.
constexpr int kTheirOwn = -2;
}  // namespace

class TestDispatch : public QObject {
    Q_OBJECT
private slots:
    void refusalsOnTheFloor_data()
    {
        // Each row pairs an action code with the refusal that clicking floor under that action
        // must produce; Look is absent because it describes tiles instead.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("answer");
        QTest::newRow("take") << int(kTake) << "You can't take that.";
        QTest::newRow("interact") << int(kInteract) << "You can't interact with that.";
        QTest::newRow("use") << int(kUse) << "You can't use those together.";
    }
    void refusalsOnTheFloor()
    {
        QFETCH(int, action);
        QFETCH(QString, answer);
        // Runs the click twice, with the second coordinate 0 and then 1 and code 9 shown there, so
        // the refusal must not depend on that coordinate.
        for (int half = 0; half < 2; ++half) {
            Game game;
            game.stage.lines[0] = {QStringLiteral("stale"), QStringLiteral("Someone"), 1};
            game.state.CurrentAction = static_cast<std::uint8_t>(action);
            game.shows(12, half, 9);
            ClickTile(game.s, 12, half);
            QCOMPARE(game.stage.lines[0].text, QString());
            QCOMPARE(game.stage.lines[0].name, QString());
            QCOMPARE(game.stage.lines[1].text, answer);
            QCOMPARE(game.stage.lines[1].name, QStringLiteral("Pelwin"));
            QCOMPARE(game.stage.lines[1].colour, Bgr(0x00FFFFFF));
        }
    }

    void lookAtTile_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("lower");  // "-" = line left as it was
        QTest::newRow("door") << 1 << "The bathroom door.";
        QTest::newRow("tiles 2") << 2 << "Tiles.";
        QTest::newRow("tiles 3") << 3 << "Tiles.";
        QTest::newRow("bath wall 4") << 4 << "The bathroom wall.";
        QTest::newRow("bath wall 5") << 5 << "The bathroom wall.";
        QTest::newRow("grey wall 6") << 6 << "Grey brick wall.";
        QTest::newRow("grey wall 7") << 7 << "Grey brick wall.";
        QTest::newRow("tiles 8") << 8 << "Tiles.";
        QTest::newRow("grass") << 9 << "That's meant to be grass.";
        QTest::newRow("grey floor") << 10 << "Tiles.";
        QTest::newRow("red wall C") << 12 << "Red brick wall.";
        QTest::newRow("red wall D") << 13 << "Red brick wall.";
        QTest::newRow("hay") << 14 << "Grass with hay.";
        QTest::newRow("water") << 15 << "That's meant to be water.";
        QTest::newRow("roof") << 16 << "I don't remember what that's meant to be.";
        QTest::newRow("rainbow") << 17 << "It's a rainbow.   I'm sorry it's flat.";
        QTest::newRow("wood") << 18 << "Wooden wall.";
        for (int code = 20; code <= 24; ++code)
            QTest::addRow("silent %d", code) << code << "-";
    }
    void lookAtTile()
    {
        QFETCH(int, code);
        QFETCH(QString, lower);
        Game game;
        game.stage.lines[0] = {QStringLiteral("upper"), QStringLiteral("You"), 7};
        game.stage.lines[1] = {QStringLiteral("lower"), QStringLiteral("Goose"), 8};
        game.state.CurrentAction = kLook;
        game.shows(3, 1, code);
        ClickTile(game.s, 3, 1);
        QCOMPARE(game.stage.lines[0].text, QStringLiteral("upper"));  // never touched
        if (lower == QLatin1String("-")) {
            QCOMPARE(game.stage.lines[1].text, QStringLiteral("lower"));
            QCOMPARE(game.stage.lines[1].name, QStringLiteral("Goose"));
        } else {
            QCOMPARE(game.stage.lines[1].text, lower);
            QCOMPARE(game.stage.lines[1].name, QStringLiteral("Pelwin"));
            QCOMPARE(game.stage.lines[1].colour, Bgr(0x00FFFFFF));
        }
    }

    void lookAtNarrativeTiles()
    {
        // The road and the swamp have longer lines of their own; they keep
        // the house spacing: three blanks after a sentence, two after a comma.
        const QString road = TileLookText(11), swamp = TileLookText(19);
        QVERIFY(road.contains(QStringLiteral("It's yellow,  it's brick,  it's a road...")));
        QVERIFY(swamp.startsWith(QStringLiteral("Swamp?   Bog?   Deadly Desert?")));
        for (const QString& line : {road, swamp}) {
            // Rejects a sentence end followed by only one or two spaces and then a word. A run of
            // dots such as "road..." passes because the class excludes '.', and three spaces pass
            // because the third character is a space.
            QVERIFY(!line.contains(QRegularExpression(QStringLiteral("[.?!] {1,2}[^ .]"))));
            // Rejects a comma followed by exactly one space and a non-space. ",  it's" passes
            // because the character after the first space is another space.
            QVERIFY(!line.contains(QRegularExpression(QStringLiteral(", [^ ]"))));
        }
    }

    void lookAtBlackClearsBothLines()
    {
        Game game;
        game.stage.lines[0] = {QStringLiteral("upper"), QStringLiteral("You"), 7};
        game.stage.lines[1] = {QStringLiteral("lower"), QStringLiteral("Pelwin"), 8};
        game.state.CurrentAction = kLook;
        // Nothing was shown at (50, 0), so the click lands on what the test name calls black; Look
        // there empties both lines, text and name alike.
        ClickTile(game.s, 50, 0);
        QCOMPARE(game.stage.lines[0].text + game.stage.lines[0].name, QString());
        QCOMPARE(game.stage.lines[1].text + game.stage.lines[1].name, QString());
    }

    void nothingBeforeAnActionOrDuringAWait_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("continueFlag");
        // ContinueFlag 0 means a conversation is waiting. The first and last rows leave it at 1
        // and instead use no action or the unknown code 9, which must also be ignored.
        QTest::newRow("no action yet") << int(kNoAction) << 1;
        QTest::newRow("look while waiting") << int(kLook) << 0;
        QTest::newRow("take while waiting") << int(kTake) << 0;
        QTest::newRow("use while waiting") << int(kUse) << 0;
        QTest::newRow("unknown action") << 9 << 1;
    }
    void nothingBeforeAnActionOrDuringAWait()
    {
        QFETCH(int, action);
        QFETCH(int, continueFlag);
        Game game;
        game.state.CurrentAction = static_cast<std::uint8_t>(action);
        game.state.ContinueFlag = continueFlag;
        game.shows(12, 0, 9);
        game.showsProp(0, 2);
        ClickTile(game.s, 12, 0);
        ClickProp(game.s, 0);
        // Only the waiting rows try an arrow. Arrow 2 is clicked at (470, 10), inside its outer
        // half, so Waiting rather than Missed is the expected answer.
        if (continueFlag == 0) {
            // The arrows need no action, but they too wait for the conversation.
            game.state.CurrentRoom = Index(Room::LeprechaunMeadow);
            QCOMPARE(ClickArrow(game.s, 2, 470, 10), ExitTaken::Waiting);
            QCOMPARE(game.state.CurrentRoom, Index(Room::LeprechaunMeadow));
        }
        // An empty log proves that neither the tile click nor the prop click said or drew
        // anything.
        QCOMPARE(game.stage.log, QStringList());
    }

    void actionButtonsSetActionAndPointer_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<Pointer>("usePointer");
        // The Use pointer shows the selected item only when the selection is a real item. Both -1
        // and index 13 fall back to the plain arrow.
        QTest::newRow("no current object") << -1 << Pointer{Pointer::Arrow};
        QTest::newRow("the banana") << 3 << Pointer::ForItem(3);
        QTest::newRow("index 13 is no item") << 13 << Pointer{Pointer::Arrow};
    }
    void actionButtonsSetActionAndPointer()
    {
        QFETCH(int, selected);
        QFETCH(Pointer, usePointer);
        Game game;
        game.state.SelectedItem = static_cast<std::int16_t>(selected);
        // Button i must set action i + 1 and pointer picture Eye + i, so the action codes and the
        // Pointer pictures have to stay in the same order as the buttons.
        for (int i = 0; i < 3; ++i) {
            ChooseAction(game.s, i);
            QCOMPARE(int(game.state.CurrentAction), i + 1);
            QCOMPARE(int(game.stage.pointer.picture), int(Pointer::Eye) + i);
        }
        ChooseUse(game.s);
        QCOMPARE(int(game.state.CurrentAction), int(kUse));
        QCOMPARE(game.stage.pointer, usePointer);
        // Four clicks are expected, one for each of the three action buttons and one for Use.
        QCOMPARE(game.stage.sounds, QStringList(4, QStringLiteral("click")));
        // The inventory, drawn again under Use, clicks nothing.
        SelectItem(game.s, 3);
        // While Use is current, selecting an item and redrawing the inventory must add no fifth
        // sound.
        RefreshInventory(game.s);
        QCOMPARE(game.stage.sounds.size(), 4);
    }

    // A way out taken is heard: a step, or a door where the room data says
    // so; then the music of the room come to, unless it plays already. Held
    // back, nothing is heard.
    void aWayOutIsHeard_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("playing");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a step, the same music") << "GnomeGarden" << 1 << "meadows" << QStringList{"step"};
        QTest::newRow("a step to other music") << "FrogMeadow" << 2 << "meadows" << QStringList{"step", "house"};
        QTest::newRow("the front door") << "HouseFront" << 2 << "house" << QStringList{"door-opens"};
        QTest::newRow("out of the fridge") << "Fridge" << 1 << "house" << QStringList{"door-opens"};
        QTest::newRow("into the sauna") << "SaunaHut" << 2 << "road" << QStringList{"door-opens"};
        QTest::newRow("no music yet") << "GnomeGarden" << 1 << "" << QStringList{"step", "meadows"};
        QTest::newRow("held back by the Scarecrow") << "RoadEnd" << 3 << "road" << QStringList{};
    }
    void aWayOutIsHeard()
    {
        QFETCH(QString, from);
        QFETCH(int, arrow);
        QFETCH(QString, playing);
        QFETCH(QStringList, heard);
        // The story state "scarecrow=1" is what makes arrow 3 from RoadEnd held back in the last
        // row. TakeExit still answers Yes there, but nothing is heard.
        Game game(QStringLiteral("scarecrow=1"));
        game.state.CurrentRoom = RoomNamed(from);
        // music names the track already playing; the empty string in "no music yet" means none is
        // playing, so the room's music is always started.
        game.s.music = playing;
        QCOMPARE(TakeExit(game.s, arrow), ExitTaken::Yes);
        QCOMPARE(game.stage.sounds, heard);
    }

    // Where each arrow leads: every room's ways out as the room data has
    // them, then the ways that open and close with the story, by name. -1:
    // the arrow does not show, and a click on it does nothing at all; a way
    // out with conditions is left to the rows that name it (kTheirOwn).
    void moves_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("to");  // up-left, down-left, up-right, down-right
        using L = QList<int>;
        const Catalogue& world = WorldCatalogue();
        // One row per room, with its four exits in arrow order. An unconditional exit expects its
        // destination as stored, which may be -1 for no way out; an exit with conditions becomes
        // kTheirOwn.
        for (int room = 0; room < world.roomCount(); ++room) {
            L to;
            for (const Exit& exit : world.room(room)->exits)
                to << (exit.when.empty() ? exit.to : kTheirOwn);
            QTest::addRow("%s", qPrintable(world.room(room)->word)) << "" << room << to;
        }
        auto in = [](const char* word) { return RoomNamed(QString::fromLatin1(word)); };
        const int own = kTheirOwn;
        // Named rows cover the conditional exits with the state words moves() understands. For
        // example, "lit" hides NestMeadow's first two arrows, which lead to FrogMeadow and
        // FirstAidMeadow when the sauna is cold.
        QTest::newRow("NestMeadow cold") << "" << in("NestMeadow") << L{in("FrogMeadow"), in("FirstAidMeadow"), own, own};
        QTest::newRow("NestMeadow lit") << "lit" << in("NestMeadow") << L{-1, -1, own, own};
        QTest::newRow("SaunaHut cold") << "" << in("SaunaHut") << L{in("HouseFront"), own, own, own};
        QTest::newRow("SaunaHut lit") << "lit" << in("SaunaHut") << L{-1, own, own, own};
        QTest::newRow("RoadSwamp swamp") << "" << in("RoadSwamp") << L{-1, own, own, own};
        QTest::newRow("RoadSwamp swamp, the chain not found yet") << "unfound" << in("RoadSwamp") << L{-1, own, own, own};
        QTest::newRow("RoadSwamp rainbow") << "chain" << in("RoadSwamp") << L{in("RoadEnd"), own, own, own};
        QTest::newRow("RoadEnd torn, head taken") << "torn head" << in("RoadEnd") << L{own, own, own, in("RoadSwamp")};
        // No room's data: every arrow shows, and none leads anywhere.
        const int outside = world.roomCount();
        // Starting from roomCount(), one past the last room, every arrow is expected to be
        // accepted and to "move" to that same out-of-range index.
        QTest::newRow("out of the world") << "" << outside << L{outside, outside, outside, outside};
    }
    void moves()
    {
        QFETCH(QString, state);
        QFETCH(int, from);
        QFETCH(QList<int>, to);
        // A click on each arrow's outer half, just inside its corner.
        const double corner[4][2] = {{20, 20}, {20, 460}, {460, 20}, {460, 460}};
        // Each arrow gets its own Game, so one arrow's move cannot change the room the next arrow
        // starts from.
        for (int arrow = 0; arrow < 4; ++arrow) {
            if (to[arrow] == kTheirOwn)
                continue;
            Game game;
            // The state string is read by substring. "lit" lights the sauna; "chain" marks the
            // bike chain gone, "unfound" marks it not found, and anything else leaves it carried.
            // "torn" and "head" are independent, so "torn head" sets both.
            game.state.SaunaLit = state.contains(QLatin1String("lit"));
            game.state[Item::BikeChain] = state.contains(QLatin1String("chain"))     ? kGone
                                          : state.contains(QLatin1String("unfound")) ? kNotFound
                                                                                     : kCarried;
            game.state.ScarecrowTorn = state.contains(QLatin1String("torn"));
            game.state[Item::ScarecrowHead] = state.contains(QLatin1String("head")) ? kCarried : kNotFound;
            game.state.CurrentRoom = from;
            // A negative expectation is a hidden arrow, which must leave the room unchanged and
            // draw nothing.
            const bool shown = to[arrow] >= 0;
            QCOMPARE(ClickArrow(game.s, arrow, corner[arrow][0], corner[arrow][1]),
                     shown ? ExitTaken::Yes : ExitTaken::Hidden);
            QCOMPARE(game.state.CurrentRoom, shown ? to[arrow] : from);
            // The room is drawn again after every accepted click, moved or not.
            QCOMPARE(game.stage.roomsShown, shown ? 1 : 0);
            if (shown)
                QCOMPARE(game.stage.shown.room, to[arrow]);
        }
    }

    void leavingTheTornScarecrowWarns()
    {
        // Only the torn flag is set here, while moves() also carries the head and sees RoadEnd's
        // arrow 3 lead to RoadSwamp. Here the click is accepted, but Pelwin warns and the same
        // room is drawn again.
        Game game;
        game.state.CurrentRoom = Index(Room::RoadEnd);
        game.state.ScarecrowTorn = 1;
        QCOMPARE(ClickArrow(game.s, 3, 400, 400), ExitTaken::Yes);
        QCOMPARE(game.state.CurrentRoom, Index(Room::RoadEnd));
        QCOMPARE(game.stage.log, (QStringList{QStringLiteral("say 0 [] "),
                                              QStringLiteral("say 1 [Pelwin] Shouldn't you try to help Scarecrow?"),
                                              QStringLiteral("room %1").arg(Index(Room::RoadEnd))}));
    }

    void onlyTheOuterHalfReacts_data()
    {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("outer");
        // Each arrow reacts only on the side of the diagonal away from the screen's centre toward
        // its own corner. (240, 240) lies on that dividing line for arrow 0 and counts as inner.
        QTest::newRow("0 outer") << 0 << 100.0 << 100.0 << true;
        QTest::newRow("0 inner") << 0 << 300.0 << 300.0 << false;
        QTest::newRow("0 on the diagonal") << 0 << 240.0 << 240.0 << false;
        QTest::newRow("1 outer") << 1 << 100.0 << 400.0 << true;
        QTest::newRow("1 inner") << 1 << 400.0 << 100.0 << false;
        QTest::newRow("2 outer") << 2 << 400.0 << 100.0 << true;
        QTest::newRow("2 inner") << 2 << 100.0 << 400.0 << false;
        QTest::newRow("3 outer") << 3 << 400.0 << 400.0 << true;
        QTest::newRow("3 inner") << 3 << 100.0 << 100.0 << false;
    }
    void onlyTheOuterHalfReacts()
    {
        QFETCH(int, arrow);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, outer);
        Game game;
        game.state.CurrentRoom = Index(Room::FrogMeadow);  // a way out every way
        // A click on the inner half returns Missed, draws no room and leaves the player where they
        // were.
        QCOMPARE(ClickArrow(game.s, arrow, x, y), outer ? ExitTaken::Yes : ExitTaken::Missed);
        QCOMPARE(game.stage.roomsShown, outer ? 1 : 0);
        QCOMPARE(game.state.CurrentRoom != Index(Room::FrogMeadow), outer);
    }
    // A room and a prop kind added in data alone, as the README's "Adding
    // to the game" tells: one line in the room it leads from, and a block
    // for each. The shed shows its way in only once the beans are gone; its
    // rake answers Look and Take from its row and Interact with a scene.
    void aRoomAndAKindAddedInDataAlone()
    {
        // WorldData() returns the game's own world text in chunks; the meadow's header line must
        // appear in it verbatim, or the replacement below would do nothing.
        QStringList data = WorldData();
        const QString meadow = QStringLiteral("room HaystackMeadow \"The haystack meadow\"\n");
        QVERIFY(data.join(QString()).contains(meadow));
        // A way out the meadow has none of in the game's own data.
        const auto& ways = WorldCatalogue().room(Index(Room::HaystackMeadow))->exits;
        // Finds the first arrow of HaystackMeadow with no destination; way < 4 asserts that such a
        // free arrow exists.
        const int way = int(std::find_if(ways.begin(), ways.end(), [](const Exit& e) { return e.to < 0; }) - ways.begin());
        QVERIFY(way < 4);
        const char* kWays[] = {"upleft", "downleft", "upright", "downright"};
        // Inserts a conditional exit line directly after the meadow's header, naming the free
        // arrow by its data word, so the exit shows only once Beans is gone.
        data.replaceInStrings(meadow, meadow + QStringLiteral("exit %1 Shed if Beans=gone\n").arg(QLatin1String(kWays[way])));
        // The new kind answers Look with its own text and Take in Scarecrow's voice, and hands
        // Interact to TalkToHaystack. The new room has a ten-by-ten grid, one Rake prop and an
        // exit back down-left.
        data << QStringLiteral("kind Rake \"rake\"\n"
                               "look \"A rake,  leaning on nothing in particular.\"\n"
                               "take Scarecrow \"Leave my rake alone.\"\n"
                               "interact TalkToHaystack\n"
                               "room Shed \"The shed\"\n"
                               "grid base=9\n") +
                    QStringLiteral("99 99 99 99 99 99 99 99 99 99\n").repeated(10) +
                    QStringLiteral("prop 44 Rake\n"
                                   "exit downleft HaystackMeadow\n");
        Catalogue world;
        QString error;
        // A parse failure fails the test with the parser's own error text.
        QVERIFY2(ParseCatalogue(data, &world, &error), qPrintable(error));
        // The parsed world stays in force while playing is in scope, so the lookups and the Game
        // below see the shed and the rake.
        WorldOverride playing(world);
        const int shed = RoomNamed(QStringLiteral("Shed"));
        const int rake = KindNamed(QStringLiteral("Rake"));
        // A room added in data is appended after the game's own rooms, so it takes the last index.
        QCOMPARE(shed, world.roomCount() - 1);  // after the game's own
        QCOMPARE(rake, world.kindCount());
        QCOMPARE(RoomName(shed), QStringLiteral("The shed"));
        QCOMPARE(KindLabel(rake), QStringLiteral("rake"));

        Game game;
        // BuildWorld lays out the story's items before the test marks Beans gone, so the exit
        // condition is tested against a built world.
        BuildWorld(game.state, game.random);
        game.state.CurrentRoom = Index(Room::HaystackMeadow);
        // With Beans not yet gone, the new exit's arrow is hidden; once they are gone, the same
        // arrow leads into the shed.
        QCOMPARE(TakeExit(game.s, way), ExitTaken::Hidden);
        game.state[Item::Beans] = kGone;
        QCOMPARE(TakeExit(game.s, way), ExitTaken::Yes);
        QCOMPARE(game.state.CurrentRoom, shed);
        QCOMPARE(game.stage.shown.kindOf(0), rake);

        // The log is cleared so only the three prop clicks below are compared.
        game.stage.log.clear();
        ChooseAction(game.s, 0);  // Look
        ClickProp(game.s, 0);
        ChooseAction(game.s, 1);  // Take
        ClickProp(game.s, 0);
        ChooseAction(game.s, 2);  // Interact
        ClickProp(game.s, 0);
        QCOMPARE(game.stage.log, (QStringList{QStringLiteral("say 0 [] "),
                                              QStringLiteral("say 1 [Pelwin] A rake,  leaning on nothing in particular."),
                                              QStringLiteral("say 0 [] "),
                                              QStringLiteral("say 1 [Scarecrow] Leave my rake alone."),
                                              QStringLiteral("say 0 [] "),
                                              QStringLiteral("say 1 [Pelwin] You've already got the needle.")}));
        // The shed's own exit line makes kDownLeft lead back to the meadow.
        QCOMPARE(TakeExit(game.s, kDownLeft), ExitTaken::Yes);
        QCOMPARE(game.state.CurrentRoom, Index(Room::HaystackMeadow));
    }
};

// Runs the tests without a GUI application; the moc include supplies the meta-object code that
// Q_OBJECT needs for a class declared in this file.
QTEST_GUILESS_MAIN(TestDispatch)
#include "test_dispatch.moc"
