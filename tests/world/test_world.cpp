/*
 * Checks the world builder and the room catalogue: BuildWorld fills a GameState's tile and prop
 * grids from the catalogue and the story's progress, ComputeRoomView numbers a room's props and
 * writes their offsets, VisibleArrows and ExitOpen evaluate ways out, and ParseCatalogue turns
 * data text into a Catalogue or an error naming the line. States are written as space-separated
 * words that stateOf turns into a GameState. Results are read back as short strings so one
 * QCOMPARE covers a whole room. Builds seeded alike are expected to repeat.
 */
#include <QtTest>

#include "core/game_state.h"
#include "core/random.h"
#include "core/state_fields.h"
#include "world/builder.h"
#include "world/catalogue.h"
#include "world/room_view.h"

using namespace bramble;

namespace {

// A state written the way the room dump takes it: "P15=2 SaunaLit=1".
GameState stateOf(const QString& text)
{
    // Each word goes through SettingOf and Apply; a word Apply refuses aborts the whole run with
    // qFatal rather than failing one row, and an empty text leaves a default GameState.
    GameState g;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!Apply(g, SettingOf(word)))
            qFatal("no field of the story's state in \"%s\"", qPrintable(word));
    return g;
}

// The props of a room as "cell:kind cell:kind", in cell order.
QString propsOf(const GameState& g, int room)
{
    // Cells holding kind 0 are left out, so a room without props gives an empty string, as the "5
    // none" row expects.
    QStringList out;
    for (int cell = 0; cell < kCells; ++cell)
        if (const int k = g.Props.at(room, cell))
            out << QStringLiteral("%1:%2").arg(cell).arg(k);
    return out.join(QLatin1Char(' '));
}

QString cellOf(const GameState& g, int room, int cell)
{
    // Entries 2·cell and 2·cell + 1 of layer 0 hold a cell's left and right halves, each turned
    // into one label character, so cell 20 reads entries 40 and 41 as a pair such as "F9".
    return QString(LabelOfCode(g.Tiles.at(room, 0, 2 * cell))) + LabelOfCode(g.Tiles.at(room, 0, 2 * cell + 1));
}

}  // namespace

class TestWorld : public QObject {
    Q_OBJECT
private slots:
    // Every state that changes a room's props, and the props it leaves.
    void propVariants_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("props");
        QTest::newRow("0 toilet") << "" << 0 << "20:1";
        QTest::newRow("0 porthole") << "P15=2" << 0 << "20:39";
        QTest::newRow("1 haystack") << "P15=1" << 1 << "44:2";
        QTest::newRow("1 beanstalk") << "P15=2" << 1 << "0:36 11:36 22:36 33:36 44:36";
        QTest::newRow("2 gnomes") << "" << 2 << "24:4 32:5 36:3 62:6 66:8 74:7";
        QTest::newRow("4 idol") << "" << 4 << "35:15 53:13 55:28 57:15 75:13";
        // Only P5=1 swaps kind 28 at cell 55 for 29; P5=2 gives the same props as the untouched
        // state.
        QTest::newRow("4 idol taken") << "P5=1" << 4 << "35:15 53:13 55:29 57:15 75:13";
        QTest::newRow("4 idol given away") << "P5=2" << 4 << "35:15 53:13 55:28 57:15 75:13";
        QTest::newRow("5 none") << "P15=2 SaunaLit=1" << 5 << "";
        QTest::newRow("6 monster and fridge") << "" << 6 << "22:16 23:17 41:9";
        QTest::newRow("7 tank") << "" << 7 << "41:23 61:24";
        QTest::newRow("7 head in tank") << "P6=2" << 7 << "41:23 61:25";
        QTest::newRow("7 cord plugged") << "P8=2" << 7 << "41:23 51:27 61:24";
        QTest::newRow("8 first aid") << "" << 8 << "56:38";
        QTest::newRow("9 hen") << "" << 9 << "44:18";
        QTest::newRow("9 plain egg afloat") << "SaunaLit=1" << 9 << "44:19";
        QTest::newRow("9 empty basket") << "P11=1" << 9 << "44:20";
        QTest::newRow("9 empty basket afloat") << "P11=1 P10=1 SaunaLit=1" << 9 << "44:20";
        QTest::newRow("9 goose") << "P11=1 P10=2" << 9 << "44:22";
        QTest::newRow("9 speckled egg afloat") << "P11=1 P10=2 SaunaLit=1" << 9 << "44:21";
        // The hen of the default row still shows; nestStage shows BuildWorld setting the stage
        // from P10 and P11 rather than keeping the value it was given.
        QTest::newRow("9 stage from the flags, not the saved byte") << "NestStage=2" << 9 << "44:18";
        QTest::newRow("10 none") << "SaunaLit=1" << 10 << "";
        QTest::newRow("11 pump monkey") << "" << 11 << "16:43 25:42 26:41";
        QTest::newRow("11 chain given") << "P9=2" << 11 << "16:43 25:40 26:41";
        QTest::newRow("14 whole scarecrow") << "P6=1" << 14 << "37:10 42:11";
        QTest::newRow("14 torn") << "ScarecrowTorn=1" << 14 << "37:26 42:11";
        QTest::newRow("14 torn, head taken") << "ScarecrowTorn=1 P6=2" << 14 << "37:30 42:11";
        QTest::newRow("14 tinman bareheaded") << "P7=1" << 14 << "37:10 42:31";
        // P7=2 leaves room 14 as in the default row, while in room 16 the same value turns the
        // oven from kind 32 to 33.
        QTest::newRow("14 funnel in the oven") << "P7=2" << 14 << "37:10 42:11";
        QTest::newRow("15 egg") << "" << 15 << "13:35 57:40 58:41 86:34";
        QTest::newRow("15 egg taken") << "P10=1" << 15 << "13:35 57:40 58:41";
        QTest::newRow("15 egg placed") << "P10=2" << 15 << "13:35 57:40 58:41";
        QTest::newRow("16 oven") << "P7=1" << 16 << "31:32";
        QTest::newRow("16 oven with funnel") << "P7=2" << 16 << "31:33";
    }
    void propVariants()
    {
        QFETCH(QString, state);
        QFETCH(int, room);
        QFETCH(QString, props);
        GameState g = stateOf(state);
        // A fixed seed makes any random placement the same on every run; no row here checks room
        // 3, where kind 37 is placed at random.
        Random random(1);
        BuildWorld(g, random);
        QCOMPARE(propsOf(g, room), props);
    }

    // Floors, checked against the rooms' descriptions rather than their grids:
    // a slip in the data shows here.
    void floorCells_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("cells");  // cell=LR ...
        QTest::newRow("0 door and corners") << "" << 0 << "1=15 2=51 0=54 54=45 4=04 50=50 22=33 5=00";
        QTest::newRow("1 hay patch") << "" << 1 << "33=EE 55=EE 35=9E 53=E9 18=F9 9=FF 99=FF 66=99";
        QTest::newRow("2 shores") << "" << 2 << "0=F9 80=FF 81=9F 69=FF 59=99 99=FF";
        QTest::newRow("3 pool") << "" << 3 << "87=FF 96=FF 86=99 95=99";
        QTest::newRow("5 door and walls") << "" << 5 << "61=A6 62=6A 53=77 60=6F 81=9F 44=66 5=77";
        QTest::newRow("6 kitchen") << "" << 6 << "1=6A 61=A6 62=6A 60=60 55=00 22=AA";
        QTest::newRow("7 black where unpainted") << "P6=2" << 7 << "0=00 19=00 25=07 26=00 20=67 95=77 94=AA";
        QTest::newRow("8 notch") << "" << 8 << "87=99 86=9F 70=9F 16=F9 28=F9 78=FF";
        QTest::newRow("9 dry") << "" << 9 << "44=EE 35=9E 53=E9 80=9F 77=FF 76=99";
        QTest::newRow("9 flooded") << "SaunaLit=1" << 9 << "44=99 25=F9 36=F9 63=9F 33=99 0=FF";
        QTest::newRow("10 low water") << "" << 10 << "2=9F 12=FK 32=KA 42=AK 80=FF 82=99 13=99";
        QTest::newRow("10 high water") << "SaunaLit=1" << 10 << "32=KA 42=AK 12=FK 13=FF 17=F9 28=F9 69=FF 76=FF";
        QTest::newRow("11 swamp") << "" << 11 << "3=9J 24=JJ 27=F9 99=F9 16=FF";
        QTest::newRow("11 swamp drowned") << "P9=2" << 11 << "3=9F 24=FF 0=FF";
        QTest::newRow("12 swamp") << "" << 12 << "4=JJ 3=JJ 2=FF 34=BB 84=99";
        QTest::newRow("12 rainbow") << "P9=2" << 12 << "4=HH 14=HH 24=HH 3=FF 74=BB";
        QTest::newRow("13 house back") << "" << 13 << "25=F7 35=77 20=GG 36=99 0=FF";
        QTest::newRow("14 road's end") << "" << 14 << "94=HH 84=BB 87=99 22=F9 23=9F 71=9F 82=9F";
        QTest::newRow("15 fridge") << "" << 15 << "0=ON 5=0O 50=N0 94=N0 55=MM 44=ON 49=0O";
        QTest::newRow("16 sauna") << "" << 16 << "2=9K 3=K9 6=0L 60=L0 31=AA 66=LL";
    }
    void floorCells()
    {
        QFETCH(QString, state);
        QFETCH(int, room);
        QFETCH(QString, cells);
        GameState g = stateOf(state);
        Random random(1);
        BuildWorld(g, random);
        for (const QString& pair : cells.split(QLatin1Char(' '))) {
            const QStringList kv = pair.split(QLatin1Char('='));
            // Appending '@' and the cell number to both sides makes a failing QCOMPARE print which
            // cell differed; the pairs are split on '=' without checks, so each must be well
            // formed.
            QCOMPARE(cellOf(g, room, kv[0].toInt()) + QLatin1Char('@') + kv[0], kv[1] + QLatin1Char('@') + kv[0]);
        }
    }

    // The same rules hold in every state the story can reach and beyond.
    void invariantsOverStates()
    {
        // One generator seeded with 7 serves both the random states and every build, so the 3000
        // builds see varied placements and each run sees the same ones.
        Random random(7);
        for (int s = 0; s < 3000; ++s) {
            GameState g;
            for (auto& p : g.Progress)
                p = static_cast<std::uint8_t>(random.Next() * 3);
            g.SaunaLit = random.Next() < 0.5;
            g.ScarecrowTorn = random.Next() < 0.5;
            g.NestStage = static_cast<std::uint8_t>(random.Next() * 3);
            BuildWorld(g, random);
            for (int room = 0; room < kRoomSlots; ++room) {
                int props = 0;
                for (int e = 0; e < kTileEntries; ++e) {
                    const int code = g.Tiles.at(room, 0, e);
                    QVERIFY(code < kTileCodes);
                    // Layers 1 and 2 must add to zero at every entry after a build; only layer 0
                    // is expected to hold codes.
                    QCOMPARE(int(g.Tiles.at(room, 1, e)) + g.Tiles.at(room, 2, e), 0);
                    // Slots past the catalogue's rooms must stay empty in both the tile and the
                    // prop grids.
                    if (room >= WorldCatalogue().roomCount())
                        QCOMPARE(code, 0);
                }
                for (int cell = 0; cell < kPropEntries; ++cell) {
                    const int k = g.Props.at(room, cell);
                    QVERIFY(k <= WorldCatalogue().kindCount());
                    props += k > 0;
                    // Cell 100 lies past the grid cells 0 to 99 and must never hold a kind.
                    if (room >= WorldCatalogue().roomCount() || cell == 100)
                        QCOMPARE(k, 0);
                    // Kind 37 in room 3 must land in rows 1 to 5 and columns 2 to 7, the row being
                    // cell / 10 and the column cell % 10: cell 34 passes, cell 18 fails on its
                    // column.
                    if (room == 3 && k == 37) {
                        QVERIFY(cell / 10 >= 1 && cell / 10 <= 5);
                        QVERIFY(cell % 10 >= 2 && cell % 10 <= 7);
                    }
                }
                QVERIFY(props <= 6);
                // PropBase is 720 for room 0 and 0 for every other slot;
                // roomViewNumbersPropsInCellOrder shows room 0's props lowered by it.
                QCOMPARE(g.PropBase.at(room), room == 0 ? 720 : 0);
            }
            // Exactly one kind 37 must appear in room 3 after each build, whatever the state.
            QCOMPARE(propsOf(g, 3).count(QStringLiteral(":37")), 1);
        }
    }

    void buildDrawsTwiceAndRepeats()
    {
        GameState a, b;
        Random ra(42), rb(42);
        BuildWorld(a, ra);
        BuildWorld(b, rb);
        QVERIFY(a.Tiles == b.Tiles && a.Props == b.Props);
        // A fresh generator with the same seed, advanced by two draws, must then be level with ra
        // after its one build.
        Random reference(42);
        reference.Next();
        reference.Next();
        QCOMPARE(ra.Next(), reference.Next());  // exactly two draws per build
    }

    void room7WritesOnlyItsHalves()
    {
        GameState g;
        // Rooms 7 and 13 start filled with 99, so entries that still read 99 after the build count
        // as untouched.
        for (int e = 0; e < kTileEntries; ++e) {
            g.Tiles.set(7, 0, e, 99);
            g.Tiles.set(13, 0, e, 99);
        }
        Random random(0);
        BuildWorld(g, random);
        int untouched = 0;
        for (int e = 0; e < 200; ++e)
            untouched += g.Tiles.at(7, 0, e) == 99;
        // Of the 200 entries that hold room 7's 100 cells, 95 must change and 105 keep 99.
        QCOMPARE(untouched, 200 - 95);
        QCOMPARE(int(g.Tiles.at(7, 0, 200)), 99);   // no base fill
        QCOMPARE(int(g.Tiles.at(13, 0, 200)), 99);
        // Room 9, not pre-filled, reads 9 at entry 200 after the build, while rooms 7 and 13 keep
        // their 99 there.
        QCOMPARE(int(g.Tiles.at(9, 0, 200)), 9);
    }

    void aPropGoneIsGoneAfterTheNextBuild()
    {
        GameState g;
        Random random(0);
        BuildWorld(g, random);
        QCOMPARE(int(g.Props.at(15, 86)), 34);
        g.Progress[10] = 1;
        // The second build reuses the advanced generator and the changed state; cell 86 must be
        // cleared, not left holding kind 34 from the first build.
        BuildWorld(g, random);
        QCOMPARE(int(g.Props.at(15, 86)), 0);
    }

    void nestStage_data()
    {
        QTest::addColumn<int>("p10");
        QTest::addColumn<int>("p11");
        QTest::addColumn<int>("stage");
        QTest::newRow("no plain egg") << 2 << 0 << 0;
        QTest::newRow("plain egg, speckled not placed") << 1 << 1 << 1;
        QTest::newRow("plain egg, speckled untouched") << 0 << 2 << 1;
        QTest::newRow("speckled egg placed") << 2 << 1 << 2;
    }
    void nestStage()
    {
        QFETCH(int, p10);
        QFETCH(int, p11);
        QFETCH(int, stage);
        GameState g;
        // NestStage starts at 1, so rows expecting 0 or 2 show that BuildWorld overwrote it from
        // P10 and P11; for example P10=2 with P11=1 gives 2.
        g.NestStage = 1;
        g.Progress[10] = static_cast<std::uint8_t>(p10);
        g.Progress[11] = static_cast<std::uint8_t>(p11);
        Random random(0);
        BuildWorld(g, random);
        QCOMPARE(int(g.NestStage), stage);
    }

    // Every way out the room data gives without conditions shows, in every
    // room, and where it gives none no arrow does; the ways that open and
    // close with the story, by name.
    void arrows_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("visible");  // an arrow a letter: y shows, n does not, - another row's
        const Catalogue& world = WorldCatalogue();
        for (int room = 0; room < world.roomCount(); ++room) {
            QString visible;
            for (const Exit& exit : world.room(room)->exits)
                visible += !exit.when.empty() ? u'-' : exit.to >= 0 ? u'y' : u'n';
            QTest::addRow("%s", qPrintable(world.room(room)->word)) << "" << room << visible;
        }
        // RoomNamed turns a room word into its index for the named rows.
        auto in = [](const char* word) { return RoomNamed(QString::fromLatin1(word)); };
        // Lighting the sauna hides NestMeadow's first two arrows and SaunaHut's first; P9=2 shows
        // RoadSwamp's first, which P9=1 keeps hidden.
        QTest::newRow("NestMeadow cold") << "" << in("NestMeadow") << "yy--";
        QTest::newRow("NestMeadow lit") << "SaunaLit=1" << in("NestMeadow") << "nn--";
        QTest::newRow("SaunaHut cold") << "" << in("SaunaHut") << "y---";
        QTest::newRow("SaunaHut lit") << "SaunaLit=1" << in("SaunaHut") << "n---";
        QTest::newRow("RoadSwamp swamp") << "P9=1" << in("RoadSwamp") << "n---";
        QTest::newRow("RoadSwamp rainbow") << "P9=2" << in("RoadSwamp") << "y---";
    }
    void arrows()
    {
        QFETCH(QString, state);
        QFETCH(int, room);
        QFETCH(QString, visible);
        const auto shown = VisibleArrows(stateOf(state), room);
        // Four arrows are checked, one letter each; '-' positions are skipped so the catalogue
        // rows need not judge conditional exits.
        for (int i = 0; i < 4; ++i)
            if (visible[i] != u'-')
                QVERIFY2(shown[static_cast<std::size_t>(i)] == (visible[i] == u'y'), qPrintable(QStringLiteral("arrow %1").arg(i)));
    }

    void roomViewNumbersPropsInCellOrder()
    {
        GameState g;
        Random random(0);
        BuildWorld(g, random);
        // ComputeRoomView writes each prop's offsets into g.Offsets; the expected values fit x =
        // 720 × (row − column) at index i and y = 360 × (row + column) − 720 plus PropBase at
        // index 11 + i.
        const RoomView v = ComputeRoomView(g, 0);
        QCOMPARE(v.propCount, 1);
        QCOMPARE(v.kindOf(0), 1);
        // Cell 20 is row 2, column 0; room 0's props stand 720 twips lower.
        QCOMPARE(int(g.Offsets.at(0)), 720 * 2);
        QCOMPARE(int(g.Offsets.at(11)), 360 * 2 - 720 + 720);
        const RoomView w = ComputeRoomView(g, 6);
        QCOMPARE(w.propCount, 3);
        QCOMPARE(w.kindOf(0), 16);
        QCOMPARE(w.kindOf(2), 9);
        // Room 6's second prop in cell order is cell 23, row 2 and column 3: x = 720 × (2 − 3) =
        // −720 and y = 360 × 5 − 720 = 1080, its PropBase being 0.
        QCOMPARE(int(g.Offsets.at(1)), 720 * (2 - 3));
        QCOMPARE(int(g.Offsets.at(12)), 360 * 5 - 720);
        QCOMPARE(w.tileCode(1, 1), 10);  // the far wall's floor half
    }

    // The data may test any field of the story's state that holds one
    // value, by its word in the table of the state.
    void conditionsOnAnyFieldOfTheState()
    {
        // Ten rows of ten "99" cells make the smallest grid the parser accepts.
        const QString floor = "grid\n" + QStringLiteral("99 99 99 99 99 99 99 99 99 99\n").repeated(10);
        Catalogue c;
        QString why;
        QVERIFY2(ParseCatalogue("room Shed \"The shed\"\n" + floor + "exit upleft Shed if CurrentPart=3 Beans!=gone\n",
                                &c, &why),
                 qPrintable(why));
        // Both conditions must hold: part 2 fails CurrentPart=3, and P15=2 with part 3 fails
        // Beans!=gone; stateOf's word for the part is "part", while the data tests CurrentPart.
        const Exit& exit = c.rooms[0].exits[0];
        QVERIFY(!ExitOpen(exit, stateOf("part=2")));
        QVERIFY(ExitOpen(exit, stateOf("part=3")));
        QVERIFY(!ExitOpen(exit, stateOf("part=3 P15=2")));
    }

    // A room's music and a door may come before the table names the sound
    // or the room; a way out without the word is a step.
    void musicAndDoors()
    {
        const QString floor = "grid\n" + QStringLiteral("99 99 99 99 99 99 99 99 99 99\n").repeated(10);
        Catalogue c;
        QString why;
        // The Shed names the sound "garden" and the room Porch before either is declared, yet both
        // must resolve.
        QVERIFY2(ParseCatalogue("room Shed \"The shed\"\nmusic garden\n" + floor
                                    + "exit upleft Porch door if SaunaLit=1\nexit downleft Porch\n"
                                      "room Porch \"The porch\"\n" + floor + "sound garden music\n",
                                &c, &why),
                 qPrintable(why));
        QCOMPARE(c.sounds.at(static_cast<std::size_t>(c.rooms[0].music)).name, QStringLiteral("garden"));
        // Porch has no music line, so its music stays -1.
        QCOMPARE(c.rooms[1].music, -1);
        const Exit& door = c.rooms[0].exits[0];
        QVERIFY(door.door);
        QCOMPARE(door.to, 1);
        QVERIFY(!ExitOpen(door, stateOf("")) && ExitOpen(door, stateOf("SaunaLit=1")));
        // The second exit has no "door" word, so it is a plain step.
        QVERIFY(!c.rooms[0].exits[1].door);
    }

    // The game's own data: every room plays music of the table, and a
    // fault there names its file and its line in that file.
    void theGamesSoundsAndTheirFiles()
    {
        const Catalogue& world = WorldCatalogue();
        // A room without a music line would hold -1 and fail here with its word as the message.
        for (const RoomData& room : world.rooms)
            QVERIFY2(room.music >= 0, qPrintable(room.word));
        QVERIFY(world.sound(QStringLiteral("door-opens")));
        QCOMPARE(world.sound(QStringLiteral("door-opens"))->caption, QStringLiteral("[the door creaks open]"));
        QCOMPARE(world.sound(QStringLiteral("solved"))->kind, SoundKind::Sting);
        QVERIFY(!world.sound(QStringLiteral("door")));

        // WorldFiles gives (name, text) pairs; the second is rooms.txt.
        std::vector<DataFile> files = WorldFiles();
        QCOMPARE(files.at(1).first, QStringLiteral("rooms.txt"));
        files[1].second += QStringLiteral("\nprop 20 Thingy\n");
        // The appended text ends with a newline, so the count of newlines equals the line number
        // of the added prop line, which is the last.
        const int line = int(files[1].second.count(QLatin1Char('\n')));
        Catalogue c;
        QString why;
        QVERIFY(!ParseCatalogue(files, &c, &why));
        QCOMPARE(why, QStringLiteral("rooms.txt:%1: no kind is called Thingy").arg(line));
    }

    void catalogueRejectsBrokenData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString row = QStringLiteral("99 99 99 99 99 99 99 99 99 99\n");
        const QString room = QStringLiteral("room Shed \"The shed\"\n");
        const QString floor = "grid\n" + row.repeated(10);
        const QString thing = QStringLiteral("kind Thing \"thing\"\n");
        QTest::newRow("short row") << room + "grid\n99 99\n" + row.repeated(9) << "line 3: a grid row needs 10 cells";
        QTest::newRow("bad label") << room + "grid\n" + row.repeated(9) + "99 99 99 99 99 99 99 99 99 9Z\n"
                                   << "line 12: unknown tile label";
        QTest::newRow("grid cut short") << room + "grid\n" + row.repeated(4) << "line 7: a grid row needs 10 cells";
        QTest::newRow("room without a name") << "room Shed\n" << "line 1: expected 'room Word \"The room's name\"'";
        QTest::newRow("room twice") << room + floor + room << "line 13: room Shed twice";
        // A room's position in the data must match its number in the code: Kitchen is 6 there but
        // would be 0 as the first room.
        QTest::newRow("a room the code numbers otherwise") << "room Kitchen \"The kitchen\"\n"
                                                           << "line 1: room Kitchen is number 6 in the code, not 0";
        QTest::newRow("a kind the code numbers otherwise") << "kind Tinman \"Tinman\"\n"
                                                           << "line 1: kind Tinman is number 11 in the code, not 1";
        QTest::newRow("unknown kind") << room + floor + "prop 20 Thing\n" << "line 13: no kind is called Thing";
        // Prop cells run 0 to 99, so 100 is refused.
        QTest::newRow("prop cell out of range") << thing + room + floor + "prop 100 Thing\n" << "line 14: bad cell";
        QTest::newRow("unknown item") << thing + room + floor + "prop 20 Thing if Beanz=gone\n"
                                      << "line 14: bad condition";
        QTest::newRow("unknown state") << thing + room + floor + "prop 20 Thing if Beans=eaten\n"
                                       << "line 14: bad condition";
        QTest::newRow("unknown speaker") << thing + "look Nobody \"Hello.\"\n" << "line 2: nobody is called Nobody";
        QTest::newRow("look outside a kind") << "look \"Hello.\"\n" << "line 1: look outside a kind";
        QTest::newRow("exit nowhere") << room + floor + "exit upleft Attic\n" << "line 13: no room is called Attic";
        QTest::newRow("exit sideways") << room + floor + "exit sideways Shed\n"
                                       << "line 13: a way out is upleft, downleft, upright or downright";
        QTest::newRow("two ways out one way") << room + floor + "exit upleft Shed\nexit upleft Shed if SaunaLit=1\n"
                                              << "line 14: two ways out upleft";
        // SaunaLit=2 is out of the field's range and fails as a bad condition, as do the
        // lower-case "sauna" and GnomeEntry below.
        QTest::newRow("a state value out of its range") << thing + room + floor + "prop 20 Thing if SaunaLit=2\n"
                                                        << "line 14: bad condition";
        QTest::newRow("the play tool's name for a state") << thing + room + floor + "prop 20 Thing if sauna=1\n"
                                                          << "line 14: bad condition";
        QTest::newRow("gnome digits") << thing + room + floor + "prop 20 Thing if GnomeEntry=1\n"
                                      << "line 14: bad condition";
        // "set" needs a one-value state field and '=': an item such as Beans or a '!=' test is
        // refused.
        QTest::newRow("set an item") << room + floor + "set Beans=gone\n"
                                     << "line 13: expected 'set Field=N', a state field of one value and its value";
        QTest::newRow("set unequal") << room + floor + "set NestStage!=1\n"
                                     << "line 13: expected 'set Field=N', a state field of one value and its value";
        QTest::newRow("stay sideways") << room + floor + "stay sideways \"Wait.\"\n"
                                       << "line 13: a way out is upleft, downleft, upright or downright";
        QTest::newRow("stay without a line") << room + floor + "stay upleft if SaunaLit=1\n" << "line 13: unknown line";
        QTest::newRow("two lines to stay one way")
            << room + floor + "stay upleft \"Wait.\"\nstay upleft if SaunaLit=1 \"No.\"\n" << "line 14: two lines to stay upleft";
        QTest::newRow("missing grid") << room + floor + "room Porch \"The porch\"\n" << "line 14: room Porch has no grid";
        QTest::newRow("a sound's name") << "sound Door_Opens effect\n"
                                        << "line 1: a sound's name is lower-case words joined by -, not Door_Opens";
        QTest::newRow("a sound's kind") << "sound door noise\n"
                                        << "line 1: a sound is an effect, music or a sting, not noise";
        QTest::newRow("a sound without its kind") << "sound door\n"
                                                  << "line 1: expected 'sound name kind' or 'sound name kind \"[caption]\"'";
        QTest::newRow("a sound twice") << "sound door effect\nsound door sting \"[creak]\"\n" << "line 2: sound door twice";
        QTest::newRow("music nobody wrote") << room + floor + "music jazz\n" << "line 13: no sound is called jazz";
        // Music must name a sound declared as music; "step" is declared as an effect.
        QTest::newRow("music that is an effect") << "sound step effect\n" + room + floor + "music step\n"
                                                 << "line 14: sound step is not music";
        QTest::newRow("two lines of music") << "sound home music\n" + room + floor + "music home\nmusic home\n"
                                            << "line 15: two lines of music";
    }
    void catalogueRejectsBrokenData()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        Catalogue c;
        QString why;
        // The parse must fail and its message must match the row's text exactly, line number
        // included.
        QVERIFY(!ParseCatalogue(text, &c, &why));
        QCOMPARE(why, error);
    }
};

QTEST_GUILESS_MAIN(TestWorld)
#include "test_world.moc"
