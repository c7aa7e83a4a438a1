/*
 * Checks the save-file layer end to end: turning a game state into its fixed-length bytes and
 * back, a field table with versions that a later game with one extra field could use, the naming
 * of save files, writing and reading them in folders, listing them, choosing the save folder, and
 * the prompts around saving and quitting. Fixture files come from a folder the build names, and
 * `describe` reduces any state to one comparable line. `filesBelow` checks that nothing is written
 * beyond the expected file. Tests that change process-wide settings (file-size limit, signal
 * handler, environment, current folder) undo them through scope guards, so a failing check does
 * not leave them changed for later tests.
 */
#include <QtTest>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>

#include "core/state_fields.h"
#include "interaction/new_game.h"
#include "interaction/saving.h"
#include "support/raw_name.h"
#include "support/story_game.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

// The fixture folder is fixed when the tests are built; the tests read, copy and link to files
// there but never write into it.
const QString kFixtures = QStringLiteral(BRAMBLE_SAVE_FIXTURES);

QByteArray fixture(const QString& name)
{
    QFile f(kFixtures + QLatin1Char('/') + name);
    // A missing or unreadable fixture gives an empty array, so the test that compares against it
    // fails on the bytes rather than here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every value a save keeps that is not a fresh game's, as one line, and
// the player's name.
template <class State>
QString describe(const State& g)
{
    // Fields are listed in the order of `kStateFields`, and the name is always appended, even when
    // empty, so two states match only if both their changed values and their names match.
    QStringList values;
    // A default-built state is the baseline: a field appears only when its shown text differs from
    // a fresh game's.
    const StoryState fresh;
    // Only fields in `kStateFields` are compared, so `Later::Lantern` never appears, and a `Later`
    // and a `StoryState` holding the same values describe alike.
    for (const StateField& f : kStateFields)
        if (f.shown(g) != f.shown(fresh))
            values << QStringLiteral("%1=%2").arg(QLatin1String(f.word), f.shown(g));
    return values.join(QLatin1Char(' ')) + QStringLiteral(" name[%1]").arg(g.PlayerName);
}

// Every file below `dir`, relative to it.
QStringList filesBelow(const QString& dir)
{
    QStringList all;
    // Hidden and system entries are included, so dot files, symbolic links and pipes are counted
    // too; with Subdirectories, a file written into a nested folder still shows up.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << QDir(dir).relativeFilePath(it.next());
    return all;
}

// A later game that keeps one more value: the fields of the 37-byte file
// with one field added, as the next version would add it.
struct Later : StoryState {
    // Starts at 0, so a 37-byte file that has no byte for it decodes to an unlit lantern.
    std::uint8_t Lantern = 0;
};
using LaterField = Field<Later>;
// Keeps only the fields of the first version, so the table below adds exactly one field on top of
// a version-1 file.
constexpr auto kFirstVersion = [](const StateField& f) { return f.since == 1; };
constexpr auto kLaterFields = [] {
    // The array length is known at compile time: the number of version-1 fields plus one slot for
    // the lantern.
    std::array<LaterField, std::count_if(std::begin(kStateFields), std::end(kStateFields), kFirstVersion) + 1> all{};
    std::size_t n = 0;
    for (const StateField& f : kStateFields)
        if (kFirstVersion(f))
            all[n++] = f.in<Later>();
    // The lantern takes values 0 to 1 and sits at byte offset 37, the 38th byte, and its last
    // number marks version 2; the refusal messages in `aLaterGameRefuses` and the edits in
    // `aLaterFieldOutOfPlace` depend on these values.
    all.back() = {"Lantern", "lantern", nullptr, "the lantern", &Later::Lantern, FieldShape::Number, 0, 1, 37, 1, 2};
    return all;
}();
// The layout is built from the table once; whether the table is well formed is checked by
// `problem()` in the tests, not here.
constexpr SaveLayout<Later> kLater{kLaterFields};

// Decoding takes the room count as the upper bound of the room byte, so a room byte of `rooms()`
// is one past the last allowed.
int rooms() { return WorldCatalogue().roomCount(); }

}  // namespace

class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    // Files written by hand from the format, read field by field, and
    // written back byte for byte.
    void fixtures_data()
    {
        // Each row names a fixture and the `describe` line that decoding it must produce.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("story");
        QTest::newRow("a new game") << "Robin.QSV"
            << "PlayerGender=1 SelectedItem=-1 CurrentPart=1 GnomeCode=000000 GnomeEntry=000000 name[Robin]";
        QTest::newRow("late, two gnomes pressed") << "Late Game.QSV"
            << "Progress=1,1,1,2,2,2,2,1,2,2,1,0,0,1,1,0 CurrentRoom=2 SelectedItem=14 CurrentAction=3 ScarecrowTorn=1 "
               "CurrentPart=3 GnomeCode=322155 GnomeEntry=320000 name[Late Game]";
        QTest::newRow("no current object") << "No Object.QSV"
            << "Progress=1,1,1,2,2,2,2,2,2,2,1,0,0,2,1,0 PlayerGender=1 CurrentRoom=16 SelectedItem=-1 CurrentAction=4 "
               "SaunaLit=1 ScarecrowTorn=1 CurrentPart=3 GnomeCode=613524 GnomeEntry=000000 name[No Object]";
    }
    void fixtures()
    {
        QFETCH(QString, file);
        QFETCH(QString, story);
        QString why;
        // The name in the expected line comes from the file's name alone; `why` carries the reason
        // only when loading fails.
        const auto loaded = ReadSaveFile(kFixtures, file, &why);
        QVERIFY2(loaded, qPrintable(why));
        QCOMPARE(describe(*loaded), story);
        // Encoding the loaded state must give back the fixture byte for byte, so no field is lost
        // or normalised on the way through.
        QCOMPARE(EncodeSave(*loaded), fixture(file));
    }

    // Every save of today loads in a game that keeps one more field, with
    // that field at its default, and is written back byte for byte: the
    // longer file only once the new field leaves its default.
    void aLaterGameLoadsEverySaveOfToday()
    {
        // A null problem means the table passed its own checks; version 1 is 37 bytes and version
        // 2 adds one.
        QCOMPARE(kLater.problem(), nullptr);
        QCOMPARE(kLater.length(1), 37);
        QCOMPARE(kLater.length(2), 38);
        const QStringList files = QDir(kFixtures).entryList({QStringLiteral("*.QSV")}, QDir::Files);
        // At least the three fixtures named in `fixtures_data` must be present, so the loop cannot
        // pass by finding nothing.
        QVERIFY(files.size() >= 3);
        for (const QString& file : files) {
            const QByteArray today = fixture(file);
            QString why;
            const std::optional<Later> later = kLater.decode(today, rooms(), &why);
            QVERIFY2(later, qPrintable(file + QStringLiteral(": ") + why));
            QCOMPARE(later->Lantern, std::uint8_t(0));
            const auto game = DecodeSave(today, &why);
            QVERIFY2(game, qPrintable(why));
            // Comparing descriptions shows that the later layout reads today's fields exactly as
            // today's decoder does.
            QCOMPARE(describe(*later), describe(*game));
            // With the lantern at its default the encoder writes the shorter version-1 file,
            // identical to the input.
            QCOMPARE(kLater.encode(*later), today);

            // Lit, the lantern needs the longer file, which loads back whole.
            Later lit = *later;
            lit.Lantern = 1;
            const QByteArray longer = kLater.encode(lit);
            // A stored value is kept as 64 plus the value, so a lantern of 1 adds the single byte
            // 65 to the end of today's file.
            QCOMPARE(longer, today + char(64 + 1));
            const std::optional<Later> back = kLater.decode(longer, rooms(), &why);
            QVERIFY2(back, qPrintable(why));
            QCOMPARE(back->Lantern, std::uint8_t(1));
            QCOMPARE(describe(*back), describe(*game));
        }
    }

    // What neither version wrote is refused, and says which lengths are
    // saves.
    void aLaterGameRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = fixture(QStringLiteral("Late Game.QSV"));
        // One byte short of the shortest version is refused without the later-version hint.
        QTest::newRow("36 bytes") << good.left(36) << "A save file is 37 or 38 bytes long, and this one is 36.";
        // Two bytes past today's file is one byte past version 2, so the message adds that a later
        // game may have written it.
        QTest::newRow("39 bytes") << good + "AA"
            << "A save file is 37 or 38 bytes long, and this one is 39. A later version of the game may have written it.";
        // 'B' is 66, which stores the value 2, outside the lantern's range of 0 to 1.
        QTest::newRow("a lantern of 2") << good + 'B' << "Byte 38 (the lantern) says 2, where 0 to 1 belong.";
        QByteArray noRoom = good;
        // Offset 17 is reported as "Byte 18"; writing `rooms()` there puts the room one past the
        // last, and the appended 'A' (lantern 0) makes a 38-byte file, so the version-2 path must
        // still check today's fields.
        noRoom[17] = char(64 + rooms());
        QTest::newRow("today's field still checked") << noRoom + 'A'
            << QStringLiteral("Byte 18 (the room) says %1, where 0 to %2 belong.").arg(rooms()).arg(rooms() - 1);
    }
    void aLaterGameRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QString why;
        // Decoding fails and returns an empty optional; the whole reason must match exactly, not
        // just contain the expected text.
        QVERIFY(!kLater.decode(bytes, rooms(), &why));
        QCOMPARE(why, reason);
    }

    // A table that could not be a file is caught before it is used.
    void aLaterFieldOutOfPlace_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("since");
        QTest::addColumn<QString>("problem");
        QTest::newRow("after a gap") << 38 << 2 << "a byte that no field holds";
        QTest::newRow("over today's last byte") << 36 << 2 << "a version that adds no bytes";
        QTest::newRow("a version skipped") << 37 << 3 << "a version that adds no bytes";
    }
    void aLaterFieldOutOfPlace()
    {
        QFETCH(int, at);
        QFETCH(int, since);
        QFETCH(QString, problem);
        // Each row copies the valid table and moves only the lantern: at offset 38 nothing holds
        // offset 37; at offset 36 it overlaps today's last byte, so version 2 adds no bytes;
        // marked as version 3, version 2 adds none.
        auto fields = kLaterFields;
        fields.back().at = at;
        fields.back().since = since;
        const char* found = SaveLayout<Later>(fields).problem();
        // A table that passes gives a null problem, shown as "none", so a check that finds nothing
        // fails the comparison visibly.
        QCOMPARE(QString::fromLatin1(found ? found : "none"), problem);
    }

    // A new game saved at once gives the bytes of the fixture, and a second
    // save under the same name replaces the first.
    void aNewGameSavedAtOnce()
    {
        QTemporaryDir dir;
        Game game;
        // The new game is started and opened as the player would; `over` must stay false before a
        // save is attempted.
        StartNewGame(game.state, CheckNewGame(QStringLiteral("Robin"), true, false));
        OpenGame(game.s);
        QVERIFY(!game.s.over);
        QVERIFY(SaveGame(game.s, dir.path()));
        QFile saved(dir.filePath(QStringLiteral("Robin.QSV")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // A fresh game saved at once must equal the hand-written new-game fixture byte for byte.
        QCOMPARE(saved.readAll(), fixture(QStringLiteral("Robin.QSV")));
        saved.close();

        game.state[Item::Needle] = kCarried;
        game.state.CurrentRoom = 1;
        QVERIFY(SaveGame(game.s, dir.path()));
        // After the second save only the one file is there: it was replaced, and no temporary or
        // second copy is left beside it.
        QCOMPARE(filesBelow(dir.path()), QStringList{QStringLiteral("Robin.QSV")});
        const auto again = ReadSaveFile(dir.path(), QStringLiteral("Robin.QSV"), nullptr);
        QVERIFY(again);
        // Reading the file back shows that the second save's room and item are what the file now
        // holds.
        QCOMPARE(again->CurrentRoom, 1);
        QCOMPARE((*again)[Item::Needle], std::uint8_t(kCarried));
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("entryBack");
        // Each row sets up a game; `entryBack` is the gnome entry as it returns, padded with zeros
        // to six digits, for example "123" returns as "123000".
        QTest::newRow("nothing yet") << "" << "000000";
        QTest::newRow("flags at their highs") << "P0=2 P5=2 P15=2 room=16 selected=15 sauna=1 scarecrow=1 leprechaun=1" << "000000";
        QTest::newRow("a partial entry comes back padded") << "P13=1 code=111111 entry=123" << "123000";
        QTest::newRow("a whole entry") << "P13=1 code=654321 entry=654321" << "654321";
    }
    void roundTrips()
    {
        QFETCH(QString, setup);
        QFETCH(QString, entryBack);
        Game game(setup);
        // These fields are set away from their defaults so that `describe` lists them and the
        // round trip must carry them.
        game.state.PlayerGender = 1;
        game.state.CurrentAction = kInteract;
        game.state.CurrentPart = 3;
        game.state.NestStage = 2;
        QString why;
        // Only the byte encoding is tested here, with no file involved, so the name is not
        // carried.
        const auto back = DecodeSave(EncodeSave(game.state), &why);
        QVERIFY2(back, qPrintable(why));
        StoryState expected = game.state;
        expected.PlayerName.clear();  // the name lives in the file's name
        expected.GnomeEntry = entryBack;
        // An empty code comes back as six zeros, so the expected state is given the same value
        // before comparing.
        if (expected.GnomeCode.isEmpty())
            expected.GnomeCode = QStringLiteral("000000");
        QCOMPARE(describe(*back), describe(expected));
    }

    // Damaged files are refused with a reason, and nothing is half loaded.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = fixture(QStringLiteral("Late Game.QSV"));
        // Changes one byte at a zero-based offset of a good file; reasons count bytes from 1, so
        // `with(17, ...)` is reported as "Byte 18".
        auto with = [&](int at, char byte) {
            QByteArray b = good;
            b[at] = byte;
            return b;
        };
        QTest::newRow("empty") << QByteArray() << "A save file is 37";
        QTest::newRow("36 bytes") << good.left(36) << "this one is 36";
        // One byte more than the latest version's length is refused, and the message names that
        // length.
        const int longest = kSaveLayout.length(kSaveLayout.latest());
        QTest::newRow("longer than any") << good + QByteArray(longest + 1 - good.size(), 'A')
            << QStringLiteral("this one is %1. A later version of the game may have written it.").arg(longest + 1);
        QTest::newRow("a room past the last") << with(17, char(64 + rooms()))
                                              << QStringLiteral("Byte 18 (the room) says %1").arg(rooms());
        // A stored byte of 0 decodes to -64, since 64 is subtracted from each byte; at 0xFF the
        // first byte decodes to 191.
        QTest::newRow("room byte 0") << with(17, char(0)) << "Byte 18 (the room) says -64";
        // Every byte is bad here, and the reason names byte 1, the first of the file.
        QTest::newRow("all 0x00") << QByteArray(37, char(0)) << "Byte 1 (a story flag) says -64";
        QTest::newRow("all 0xFF") << QByteArray(37, char(0xFF)) << "Byte 1 (a story flag) says 191";
        QTest::newRow("a flag of 3") << with(4, char(67)) << "Byte 5 (a story flag) says 3";
        // 80 decodes to 16 and 62 to -2, both outside the current object's range, where -1 means
        // none.
        QTest::newRow("object 16") << with(18, char(80)) << "Byte 19 (the current object) says 16";
        QTest::newRow("object -2") << with(18, char(62)) << "Byte 19 (the current object) says -2";
        QTest::newRow("action 5") << with(19, char(69)) << "Byte 20 (the action) says 5";
        QTest::newRow("chapter 5") << with(24, char(69)) << "Byte 25 (the chapter) says 5";
        QTest::newRow("gnome 7") << with(30, char(71)) << "Byte 31 (a gnome colour) says 7";
        // The last byte of a 37-byte file is a gnome colour; 63 decodes to -1.
        QTest::newRow("entry -1") << with(36, char(63)) << "Byte 37 (a gnome colour) says -1";
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The bytes go into a real file and are read through `ReadSaveFile`, so the length and
        // field checks run on the file path as well as on the decoder.
        QFile f(dir.filePath(QStringLiteral("Damaged.QSV")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QString why;
        QVERIFY(!ReadSaveFile(dir.path(), QStringLiteral("Damaged.QSV"), &why));
        // Only part of each reason is given, so the check is for containment, not equality.
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // Files that are no save files at all.
    void notASaveFile()
    {
        QTemporaryDir dir;
        // A folder named like a save, a symbolic link to a real fixture, a missing file, a name
        // stepping out of the folder, "." and a bare extension must all be refused.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder.QSV")));
        QVERIFY(QFile::link(kFixtures + QStringLiteral("/Robin.QSV"), dir.filePath(QStringLiteral("Link.QSV"))));
        QString why;
        for (const char* name : {"Folder.QSV", "Link.QSV", "Missing.QSV", "../Robin.QSV", ".", ".QSV"})
            QVERIFY2(!ReadSaveFile(dir.path(), QString::fromUtf8(name), &why), name);
        // Nor is a link written through: the save stops with a reason.
        Game game;
        game.state.PlayerName = QStringLiteral("Link");
        // The player's name leads to the link's file name; writing must stop, and the check
        // afterwards shows the link was not replaced by a regular file.
        QVERIFY(!WriteSaveFile(dir.path(), game.state, &why));
        QVERIFY(why.contains(QStringLiteral("not a save file")));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Link.QSV"))).isSymLink());
    }

    // Every name a player can type saves inside the folder and comes back
    // exactly; nothing lands anywhere else.
    void awkwardNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Robin";
        QTest::newRow("a slash") << "AC/DC";
        QTest::newRow("up and out") << "../../etc/passwd";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("a leading dot") << ".hidden";
        QTest::newRow("a backslash") << "C:\\Windows";
        QTest::newRow("control characters") << QStringLiteral("bell\a tab\t nl\n del\x7f");
        QTest::newRow("a percent sign") << "100% sure %41";
        QTest::newRow("non-ASCII letters") << QStringLiteral("Zoë Ødegård 日本語");
        QTest::newRow("punctuation") << "who? *me*: <yes> | \"no\"";
        QTest::newRow("long but fitting") << QString(200, QLatin1Char('x'));
        QTest::newRow("a zero-width no-break space") << QStringLiteral(",\uFEFF");
        QTest::newRow("one to begin with") << QStringLiteral("\uFEFFBob");
        // 251 letters plus ".QSV" make exactly 255 bytes, the longest name allowed.
        QTest::newRow("exactly 255 bytes with .QSV") << QString(251, QLatin1Char('x'));
        // Covers every code from 1 to 31, DEL, and the two Unicode line breaks U+0085 and U+2028.
        QTest::newRow("every control character") << [] {
            QString all = QStringLiteral("c");
            for (char16_t c = 1; c < 32; ++c)
                all += QChar(c);
            return all + QChar(0x7f) + QChar(0x85) + QChar(0x2028);
        }();
    }
    void awkwardNames()
    {
        QFETCH(QString, name);
        QTemporaryDir root;
        // The "saves" folder does not exist yet; the write must create it.
        const QString dir = root.filePath(QStringLiteral("saves"));
        Game game(QStringLiteral("P0=1 room=5"));
        game.state.PlayerName = name;
        QString why;
        QVERIFY2(WriteSaveFile(dir, game.state, &why), qPrintable(why));
        const QStringList files = filesBelow(root.path());
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].startsWith(QStringLiteral("saves/")));
        // Drops the "saves/" prefix, leaving the file name alone.
        const QString file = files[0].mid(6);
        // The name written must not be hidden, must contain only printable characters, must fit in
        // 255 UTF-8 bytes, and must be one that `IsSaveFileName` accepts.
        QVERIFY(!file.startsWith(QLatin1Char('.')));
        for (QChar c : file)
            QVERIFY2(c.isPrint(), "no control character reaches a file name");
        QVERIFY(file.toUtf8().size() <= 255);
        QVERIFY(IsSaveFileName(file));
        QVERIFY(file.endsWith(QStringLiteral(".QSV")));
        const auto back = ReadSaveFile(dir, file, &why);
        QVERIFY2(back, qPrintable(why));
        // The bytes do not hold the name, so this exact match shows the name is recovered from the
        // file name alone.
        QCOMPARE(back->PlayerName, name);
        QCOMPARE(back->CurrentRoom, 5);
    }

    void namesThatCannotBeSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // 252 letters plus ".QSV" make 256 bytes, one past the limit.
        QTest::newRow("256 bytes with .QSV") << QString(252, QLatin1Char('x')) << "too long";
        // Each slash is escaped to three bytes: 84 times 3 is 252, plus ".QSV" is 256.
        QTest::newRow("escaped past 255") << QString(84, QLatin1Char('/')) << "too long";  // 84 x %2F
        QTest::newRow("blanks only") << "   " << "without a player's name";
    }
    void namesThatCannotBeSaved()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        Game game;
        game.state.PlayerName = name;
        QString why;
        QVERIFY(!WriteSaveFile(dir.path(), game.state, &why));
        QVERIFY2(why.contains(reason), qPrintable(why));
        // A refused name leaves the folder empty.
        QCOMPARE(filesBelow(dir.path()), QStringList());
    }

    void aNameTooLongIsRefused()
    {
        QTemporaryDir dir;
        Game game;
        game.state.PlayerName = QString(130, QChar(0xE9));  // 260 bytes of é
        QString why;
        QVERIFY(!WriteSaveFile(dir.path(), game.state, &why));
        QVERIFY2(why.contains(QStringLiteral("too long")), qPrintable(why));
        QCOMPARE(filesBelow(dir.path()), QStringList());
        // The player hears of it, and the game goes on unsaved.
        QVERIFY(!SaveGame(game.s, dir.path()));
        // The log records each prompt as "ask [title] text"; the last one tells the player the
        // name is too long.
        QVERIFY(game.stage.log.last().startsWith(QStringLiteral("ask [Not Saved] Your name is too long")));
    }

    // A folder that cannot be made or written: the save is refused with a
    // reason, the player is told, and nothing is written.
    void aSaveThatCannotBeWritten()
    {
        QTemporaryDir root;
        QFile blocker(root.filePath(QStringLiteral("saves")));
        // A regular file named "saves" makes it impossible to create "saves/more", and also leaves
        // no folder named "saves" to write into.
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();
        Game game;
        QString why;
        QVERIFY(!WriteSaveFile(root.filePath(QStringLiteral("saves/more")), game.state, &why));
        QVERIFY2(why.contains(QStringLiteral("cannot be made")), qPrintable(why));
        QVERIFY(!SaveGame(game.s, root.filePath(QStringLiteral("saves"))));
        QVERIFY(game.stage.log.last().startsWith(QStringLiteral("ask [Not Saved]")));
        // The blocking file is still the only entry; nothing was created beside or under it.
        QCOMPARE(filesBelow(root.path()), QStringList{QStringLiteral("saves")});
    }

    // A full disk or a file-size limit: write() only buffers, and the flush
    // that fails happens inside commit(), which would still rename the
    // empty temporary file over the save. The old save must stay whole and
    // the player must hear why.
    void aFileSizeLimitKeepsTheOldSave()
    {
        QTemporaryDir dir;
        Game game(QStringLiteral("P0=1 room=3"));
        QString why;
        QVERIFY2(WriteSaveFile(dir.path(), game.state, &why), qPrintable(why));
        const QString path = dir.filePath(QStringLiteral("Robin.QSV"));
        // The bytes of the first save, taken before the room changes, are what the file must still
        // hold afterwards.
        const QByteArray before = EncodeSave(game.state);

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Exceeding the limit otherwise raises SIGXFSZ, whose default action ends the process;
        // ignoring it turns the failure into an error return.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old;
        // A current limit of 0 makes any write that grows a file fail with EFBIG.
        none.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
        auto undo = [&] {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldSignal);
        };
        // If a check returns early, the guard still lifts the limit and restores the handler.
        auto restore = qScopeGuard(undo);
        game.state.CurrentRoom = 9;
        const bool saved = WriteSaveFile(dir.path(), game.state, &why);
        const bool told = !SaveGame(game.s, dir.path());
        restore.dismiss();
        // The guard is dismissed and `undo` called at once, so every check below, and the test log
        // it writes, runs without the limit.
        undo();
        QVERIFY(!saved);
        // The system's message for the failed flush has to reach `why`, not just a bare failure.
        QVERIFY2(why.contains(QStringLiteral("File too large")), qPrintable(why));
        QVERIFY(told);
        QVERIFY2(game.stage.log.last().startsWith(QStringLiteral("ask [Not Saved]")), qPrintable(game.stage.log.last()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(filesBelow(dir.path()), QStringList{QStringLiteral("Robin.QSV")});
    }

    // A save killed between its temporary file and the rename leaves the
    // temporary file; the player's next save clears it, and nothing else.
    void leftoversOfAKilledSaveGo()
    {
        QTemporaryDir dir;
        // These two names are the save's name plus a dot and six letters or digits; the four in
        // `others` differ in suffix, player, extension or an extra part, and must stay.
        const QStringList leftovers = {QStringLiteral("Robin.QSV.qqwkIL"), QStringLiteral("Robin.QSV.a1B2c3")};
        const QStringList others = {QStringLiteral("Robin.QSV.keep"), QStringLiteral("Robyn.QSV.qqwkIL"),
                                    QStringLiteral("Robin.QSVX.qqwkIL"), QStringLiteral("Robin.QSV.qqwkIL.old")};
        for (const QString& name : leftovers + others) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Contents do not matter here; each file gets 37 bytes so none is empty.
            f.write(QByteArray(kSaveLayout.length(1), 'A'));
        }
        Game game;
        QString why;
        QVERIFY2(WriteSaveFile(dir.path(), game.state, &why), qPrintable(why));
        QStringList expected = others;
        expected << QStringLiteral("Robin.QSV");
        expected.sort();
        QStringList left = filesBelow(dir.path());
        left.sort();
        // Only the new save and the four other files remain, compared after sorting since listing
        // order is not fixed.
        QCOMPARE(left, expected);
    }

    // Only files named as saving names them are saves: any other would load
    // and then save again beside itself, the same player twice.
    void onlyTheNameSavingGivesIsLoaded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // Each reason gives the player name decoded from the file and the name saving would give
        // that player; for example "%41bc.QSV" decodes to Abc, which saves as "Abc.QSV", so it is
        // refused.
        QTest::newRow("lower-case extension") << "lower.qsv" << "lower's save is called lower.QSV";
        QTest::newRow("an escape of a plain letter") << "%41bc.QSV" << "Abc's save is called Abc.QSV";
        QTest::newRow("lower-case escape") << "%2fetc.QSV" << "/etc's save is called %2Fetc.QSV";
        QTest::newRow("dots that saving escapes") << "%2E%2E.QSV" << "..'s save is called %2E..QSV";
        QTest::newRow("a bare extension") << ".QSV" << "not named as the game names its saves";
        // Three names in one sentence, the player's looking like placeholders.
        QTest::newRow("a name like placeholders")
            << "%1 %2.QSV" << "%1 %2.QSV is not named as the game names its saves: %1 %2's save is called %251 %252.QSV.";
    }
    void onlyTheNameSavingGivesIsLoaded()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(kFixtures + QStringLiteral("/Robin.QSV"), dir.filePath(file)));
        QString why;
        QVERIFY(!ReadSaveFile(dir.path(), file, &why));
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY(!IsSaveFileName(file));
        // The same rule keeps the file out of the list the load dialog shows.
        QVERIFY(ListSaves(dir.path()).isEmpty());
    }

    // The load dialog's list: the players whose saves would load, by name,
    // and nothing else of a hostile folder: every other file is one the
    // player could never load. A pipe or a device named as a save holds
    // nothing up.
    void listing()
    {
        QTemporaryDir dir;
        const QByteArray save = fixture(QStringLiteral("Robin.QSV"));
        // Each file is closed when its QFile leaves the lambda, before listing begins.
        auto put = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // Only the names saving would produce count: the fixture's own name, a non-ASCII name, and
        // names whose escapes decode to ".hidden" and "a/b"; "lower.qsv" and "%41bc.QSV" are left
        // out.
        for (const char* name : {"Robin.QSV", "lower.qsv", "%41bc.QSV", "Zo\xc3\xab.QSV", "%2Ehidden.QSV", "a%2Fb.QSV"})
            put(QString::fromUtf8(name), save);
        // A too-short file, a double-length file, a room out of range and a leftover temporary
        // file must all be left out.
        put(QStringLiteral("Damaged.QSV"), "ABC");
        put(QStringLiteral("Long.QSV"), save + save);
        QByteArray noRoom = save;
        noRoom[17] = char(64 + rooms());
        put(QStringLiteral("No Room.QSV"), noRoom);
        put(QStringLiteral("Robin.QSV.qqwkIL"), save);
        QFile huge(dir.filePath(QStringLiteral("Huge.QSV")));
        // A 4 GiB file that takes no disk space; it must not be listed.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(4) << 30));  // sparse
        huge.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Folder.QSV")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Robin.QSV")), dir.filePath(QStringLiteral("Link.QSV"))));
        // Reading /dev/zero never ends, and opening a pipe with no writer blocks, so the listing
        // must get past both without reading them.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("Zero.QSV"))));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Pipe.QSV"))).constData(), 0644), 0);
        // A name in another encoding: bytes that are not UTF-8.
        const RawNamedFile latin1(dir.path(), "Ren\xe9.QSV", save);
        QVERIFY(latin1.written());

        QStringList seen;
        for (const SaveEntry& e : ListSaves(dir.path()))
            seen << e.player;
        // The expected order ignores case: ".hidden", "a/b", then the two capitalised names.
        QCOMPARE(seen, (QStringList{QStringLiteral(".hidden"), QStringLiteral("a/b"), QStringLiteral("Robin"),
                                    QString::fromUtf8("Zo\xc3\xab")}));
        // An empty folder path must not fall back to the current folder.
        QVERIFY(ListSaves(QString()).isEmpty());  // no folder is not the current one
    }

    // Where an installed game keeps its saves, as the XDG rules say; never
    // at the root, never somewhere that moves with the current folder.
    void saveFolder_data()
    {
        QTest::addColumn<QString>("xdg");   // null: unset
        QTest::addColumn<QString>("home");  // null: unset
        QTest::addColumn<QString>("folder");
        QTest::newRow("the data home") << "/srv/data" << "/home/robin" << "/srv/data/bramblecap";
        QTest::newRow("no data home") << QString() << "/home/robin" << "/home/robin/.local/share/bramblecap";
        QTest::newRow("an empty data home") << "" << "/home/robin" << "/home/robin/.local/share/bramblecap";
        QTest::newRow("a relative data home is ignored") << "data" << "/home/robin" << "/home/robin/.local/share/bramblecap";
        QTest::newRow("a data home and no home") << "/srv/data" << QString() << "/srv/data/bramblecap";
        QTest::newRow("no home") << QString() << QString() << "";
        QTest::newRow("an empty home") << QString() << "" << "";
        QTest::newRow("a relative home") << "data" << "robin" << "";
    }
    void saveFolder()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, home);
        QFETCH(QString, folder);
        // Both the values and whether each variable was set are kept, so an unset variable is
        // unset again afterwards, not left set to empty.
        const QByteArray oldXdg = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
        const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME"), hadHome = qEnvironmentVariableIsSet("HOME");
        const auto restore = qScopeGuard([&] {
            hadXdg ? qputenv("XDG_DATA_HOME", oldXdg) : qunsetenv("XDG_DATA_HOME");
            hadHome ? qputenv("HOME", oldHome) : qunsetenv("HOME");
        });
        // A null string unsets the variable, while an empty string sets it to empty; the rows test
        // both.
        xdg.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", xdg.toUtf8());
        home.isNull() ? qunsetenv("HOME") : qputenv("HOME", home.toUtf8());
        QCOMPARE(SaveDirectory(), folder);
        // Only rows that find no folder go on to try a save.
        if (!folder.isEmpty())
            return;
        // With nowhere to keep it, the save is refused and says why.
        QTemporaryDir cwd;
        const QString was = QDir::currentPath();
        // Working in a fresh current folder shows that a refused save does not write into whatever
        // folder happens to be current.
        QDir::setCurrent(cwd.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(was); });
        Game game;
        // `SaveDirectory()` is empty here, and the save must be refused with a message that
        // mentions the home folder.
        QVERIFY(!SaveGame(game.s, SaveDirectory()));
        QVERIFY2(game.stage.log.last().contains(QStringLiteral("home folder")), qPrintable(game.stage.log.last()));
        QCOMPARE(filesBelow(cwd.path()), QStringList());
    }

    // The Save Game button and the quit prompt, answer by answer.
    void questions_data()
    {
        QTest::addColumn<bool>("quitting");
        // The answers are queued in the game's stage and used one per prompt, in order.
        QTest::addColumn<QList<int>>("answers");  // Answer values, in turn
        QTest::addColumn<bool>("result");         // saved / may quit
        QTest::addColumn<bool>("written");
        using L = QList<int>;
        const int yes = int(Answer::Yes), no = int(Answer::No);
        QTest::newRow("save: yes") << false << L{yes} << true << true;
        QTest::newRow("save: no") << false << L{no} << false << false;
        QTest::newRow("quit: no") << true << L{no} << false << false;
        QTest::newRow("quit: yes, no save") << true << L{yes, no} << true << false;
        QTest::newRow("quit: yes, save, but not over the old one") << true << L{yes, yes, no} << true << false;
        QTest::newRow("quit: yes, save, yes") << true << L{yes, yes, yes} << true << true;
    }
    void questions()
    {
        QFETCH(bool, quitting);
        QFETCH(QList<int>, answers);
        QFETCH(bool, result);
        QFETCH(bool, written);
        QTemporaryDir dir;
        Game game;
        for (int a : answers)
            game.stage.answers.push_back(static_cast<Answer>(a));
        QCOMPARE(quitting ? MayQuit(game.s, dir.path()) : SaveOnRequest(game.s, dir.path()), result);
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("Robin.QSV"))), written);
        // Every prompt is logged as an "ask" line, so exactly one prompt per queued answer shows
        // that each answer was used and no extra question was asked.
        QStringList asked = game.stage.log.filter(QStringLiteral("ask "));
        QCOMPARE(asked.size(), answers.size());
        const QString overwrite = QStringLiteral("ask [Save?] There is only one Save Game File for each player.   This will "
                                                 "overwrite any Save File with the same player name.\n\rContinue with save?");
        if (quitting) {
            // Quitting asks to confirm, then whether to save, then whether to overwrite; each
            // later prompt is checked only if it was reached.
            QCOMPARE(asked[0], QStringLiteral("ask [Confirm] Quit?"));
            if (asked.size() > 1)
                QCOMPARE(asked[1], QStringLiteral("ask [Quitting] Save?"));
            if (asked.size() > 2)
                QCOMPARE(asked[2], overwrite);
        } else {
            QCOMPARE(asked[0], overwrite);
        }
    }

    // A save that fails while quitting keeps the game open.
    void aFailedSaveKeepsTheGame()
    {
        QTemporaryDir dir;
        Game game;
        // 300 letters plus ".QSV" is past the 255-byte limit, so the save fails after all three
        // answers are yes.
        game.state.PlayerName = QString(300, QLatin1Char('x'));
        for (Answer a : {Answer::Yes, Answer::Yes, Answer::Yes})
            game.stage.answers.push_back(a);
        // Yes to quit, to save and to overwrite, yet quitting is refused because the save failed.
        QVERIFY(!MayQuit(game.s, dir.path()));
        QVERIFY(game.stage.log.last().startsWith(QStringLiteral("ask [Not Saved]")));
    }
    // An installed game saves in the player's data folder even where it could
    // write beside itself; only a game the build marked keeps its saves there.
    void savesBesideTheGameOnlyWhereTheBuildMarkedIt()
    {
        // The test binary's own folder must be writable, so the check that saves go elsewhere
        // means something.
        const QString own = QCoreApplication::applicationDirPath();
        const QString marker = QDir(own).filePath(QStringLiteral("keep-saves-here"));
        QVERIFY2(!QFile::exists(marker), "the build marks the game's folder, not the tests'");
        QVERIFY(QFileInfo(own).isWritable());
        QVERIFY(SaveDirectory() != own);

        QFile mark(marker);
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        // The marker is removed whenever the test leaves, so later tests see an unmarked folder.
        const auto unmark = qScopeGuard([&] { QFile::remove(marker); });
        // With the marker present, saves go beside the program.
        QCOMPARE(SaveDirectory(), own);
    }
};

// Runs the tests without a GUI application; the included moc file provides the meta-object code
// for the `Q_OBJECT` class defined in this source file.
QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_save_file.moc"
