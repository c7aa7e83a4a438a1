// The story's scripts: what the reader refuses, named by file and line, and
// how the scene player stops at a wait and goes on from there.
#include <QtTest>

#include "interaction/actions.h"
#include "interaction/answers.h"
#include "story/scene_player.h"
#include "story/story.h"
#include "support/story_game.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

QString readError(const QString& text)
{
    ScriptBook book;
    QString error;
    if (ParseScripts({{QStringLiteral("one.story"), text}}, StoryHooks(), &book, &error))
        return QStringLiteral("(read)");
    return error;
}

// A book of one file, for a test's scenes.
struct Book {
    ScriptBook book;
    explicit Book(const QString& text)
    {
        QString error;
        if (!ParseScripts({{QStringLiteral("test.story"), QStringLiteral("context TestScene\n") + text}},
                          StoryHooks(), &book, &error))
            qFatal("%s", qPrintable(error));
    }
    std::unique_ptr<Playing> scene(const char* name) const
    {
        return std::make_unique<ScenePlayer>(book, std::vector<int>{book.sceneNamed(QLatin1String(name))});
    }
};

}  // namespace

class TestScripts : public QObject {
    Q_OBJECT

private slots:
    // The game's own scripts read, and every scene the world names is there.
    void theStoryReads()
    {
        QCOMPARE(StoryProblem(), QString());
        QCOMPARE(MissingScene(WorldCatalogue(), StoryAnswers()), QString());
    }

    void aFaultIsNamedWithItsFileAndLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString head = QStringLiteral("context Talk\nscene One\n");
        QTest::newRow("speaker") << head + "say Scarcrow \"Hi.\"\n" << "one.story:3: no speaker is called Scarcrow";
        QTest::newRow("field") << head + "set SaunaLot=1\n" << "one.story:3: no field or value of the story reads SaunaLot=1";
        QTest::newRow("value") << head + "set Banana=eaten\n" << "one.story:3: no field or value of the story reads Banana=eaten";
        QTest::newRow("item held") << head + "if holding=Bananna\nfi\n" << "one.story:3: no item is called Bananna";
        QTest::newRow("room") << head + "go Bathrom\n" << "one.story:3: no room is called Bathrom";
        QTest::newRow("room tested") << head + "if CurrentRoom=Frige\nfi\n" << "one.story:3: no room is called Frige";
        QTest::newRow("scene") << head + "\n# a comment\nplay Two\n" << "one.story:5: no scene is called Two";
        QTest::newRow("hook") << head + "hook press-gnomes 1\n" << "one.story:3: no hook is called press-gnomes";
        QTest::newRow("hook's number") << head + "hook press-gnome\n" << "one.story:3: hook takes 2 word(s) after it";
        QTest::newRow("statement") << head + "sing \"La.\"\n" << "one.story:3: no statement starts with sing";
        QTest::newRow("text open") << head + "narrate \"Hello\n" << "one.story:3: a text is left open, or has an escape other than \\\" and \\\\";
        QTest::newRow("text missing") << head + "player\n" << "one.story:3: a text is missing";
        QTest::newRow("more after") << head + "narrate \"Hi.\" \"Ho.\"\n" << "one.story:3: more after the text than it takes";
        QTest::newRow("name without %1") << head + "player \"Hi.\" name\n" << "one.story:3: a text with the player's name has no %1 for it";
        QTest::newRow("if without fi") << head + "if SaunaLit=1\nrefuse\nscene Two\n" << "one.story:3: an if without its fi";
        QTest::newRow("else without if") << head + "else\n" << "one.story:3: else without its if";
        QTest::newRow("two elses") << head + "if SaunaLit=1\nelse\nelse\nfi\n" << "one.story:5: else without its if";
        QTest::newRow("tell without title") << head + "tell \"Hi.\"\nwait\n" << "one.story:4: a tell without its title";
        QTest::newRow("title without tell") << head + "title \"Hi.\"\n" << "one.story:3: a title without its tell";
        QTest::newRow("scene twice") << head + "scene One\n" << "one.story:3: a second scene called One";
        QTest::newRow("outside a scene") << "context Talk\nwait\n" << "one.story:2: wait outside a scene";
        QTest::newRow("before the context") << "scene One\n" << "one.story:1: a scene before the file's context";
        QTest::newRow("chapter") << head + "chapter 5\n" << "one.story:3: chapter takes a number from 1 to 4";
        QTest::newRow("set !=") << head + "set SaunaLit!=1\n" << "one.story:3: set writes Word=value, not !=";
        QTest::newRow("sound") << head + "sound toilet-flash\n" << "one.story:3: no sound is called toilet-flash";
        QTest::newRow("sound's name") << head + "sound\n" << "one.story:3: sound takes 1 word(s) after it";
        QTest::newRow("fine") << head + "#: A note.\nsay Scarecrow upper \"Hi %1.\" name\nif holding=Idol Beans!=gone\nstop\nelif CurrentRoom=Fridge\nrefuse\nelse\nplay One\nfi\n"
                              << "(read)";
    }
    void aFaultIsNamedWithItsFileAndLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(readError(text), error);
    }

    // The first of several files with a fault is the one named.
    void theFileIsNamed()
    {
        ScriptBook book;
        QString error;
        QVERIFY(!ParseScripts({{QStringLiteral("a.story"), QStringLiteral("context A\nscene A\nwait\n")},
                               {QStringLiteral("b.story"), QStringLiteral("context B\nscene B\n\nsay Nobody \"\"\n")}},
                              StoryHooks(), &book, &error));
        QCOMPARE(error, QStringLiteral("b.story:4: no speaker is called Nobody"));
    }

    // The branches: the first whose tests all hold plays, else the else.
    void theFirstBranchThatHoldsPlays_data()
    {
        QTest::addColumn<bool>("holding");
        QTest::addColumn<int>("sauna");
        QTest::addColumn<bool>("fridge");
        QTest::addColumn<QString>("said");
        QTest::newRow("if") << true << 1 << true << "one";
        QTest::newRow("if needs all") << true << 0 << true << "two";
        QTest::newRow("elif") << false << 1 << true << "two";
        QTest::newRow("else") << false << 1 << false << "three";
    }
    void theFirstBranchThatHoldsPlays()
    {
        QFETCH(bool, holding);
        QFETCH(int, sauna);
        QFETCH(bool, fridge);
        QFETCH(QString, said);
        const Book b(QStringLiteral("scene S\nif holding=Banana SaunaLit=1\nnarrate \"one\"\nelif CurrentRoom=Fridge\n"
                                    "narrate \"two\"\nelse\nnarrate \"three\"\nfi\nnarrate \"after\"\n"));
        Game game;
        game.state[Item::Banana] = kCarried;
        game.state.SelectedItem = holding ? Index(Item::Banana) : -1;
        game.state.SaunaLit = static_cast<std::uint8_t>(sauna);
        game.state.CurrentRoom = fridge ? Index(Room::Fridge) : 3;
        Play(game.s, b.scene("S"));
        QCOMPARE(game.stage.log.filter(QStringLiteral("say 1")),
                 (QStringList{QStringLiteral("say 1 [Pelwin] ") + said, QStringLiteral("say 1 [Pelwin] after")}));
    }

    // A scene stops at a wait the screen answers later, keeps the story as
    // it was for a save meanwhile, refuses clicks, and goes on from the
    // same line; `play` and `stop` end only the scene they are in.
    void aSceneStopsAtAWaitAndGoesOnFromThere()
    {
        const Book b(QStringLiteral("scene Inner\nnarrate \"inner\"\nstop\nnarrate \"never\"\n"
                                    "scene Outer\nbusy\nnarrate \"before\"\ngive Banana\nwait\nplay Inner\n"
                                    "narrate \"after\"\ndone\n"));
        Game game(QStringLiteral("room=3"));
        game.stage.holds = true;
        game.showsProp(0, Index(Kind::Haystack));
        game.state.CurrentAction = kLook;
        bool ended = false;
        PlayThen(game.s, [&] {
            game.s.sceneStart = static_cast<const StoryState&>(game.state);
            Play(game.s, b.scene("Outer"));
        }, [&] { ended = true; });
        QVERIFY(ScenePlaying(game.s));
        QVERIFY(!ended);
        QCOMPARE(game.state.ContinueFlag, 0);
        QCOMPARE(game.stage.log.last(), QStringLiteral("wait"));
        QVERIFY(game.state.carries(Item::Banana));
        QCOMPARE(StoryToSave(game.s)[Item::Banana], kNotFound);
        const qsizetype before = game.stage.log.size();
        ClickProp(game.s, 0);
        QCOMPARE(game.stage.log.size(), before);  // the haystack says nothing yet

        ResumeScene(game.s, Waited::Over);
        QVERIFY(!ScenePlaying(game.s));
        QVERIFY(ended);
        QCOMPARE(game.state.ContinueFlag, 1);
        QCOMPARE(game.stage.log.mid(before), (QStringList{QStringLiteral("say 0 [] "), QStringLiteral("say 1 [Pelwin] inner"),
                                                          QStringLiteral("say 0 [] "), QStringLiteral("say 1 [Pelwin] after"),
                                                          QStringLiteral("end")}));
    }

    // What a scene plays, and what the game plays with it by itself: the
    // music of the room the player comes to, unless it plays already (a
    // room's picture alone and a shake bring none), one sound for items
    // given together, the refusal's, the chapter's sting.
    void aSceneIsHeard()
    {
        const Book b(QStringLiteral("scene S\nsound fridge-opens\ngo Fridge\nshow Bathroom\nshake\nredraw\ngo Kitchen\n"
                                    "give Banana\ngive Matches\nset SaunaLit=1\ngive Idol\nrefuse\n"
                                    "go Bathroom\nsound home\nchapter 2\n"));
        Game game(QStringLiteral("room=6"));
        Play(game.s, b.scene("S"));
        QCOMPARE(game.stage.sounds, (QStringList{"fridge-opens", "house", "item-taken", "item-taken", "wrong-use", "home",
                                                 "chapter"}));
        QCOMPARE(game.s.music, QStringLiteral("home"));
    }

    // Every sound line of the play tool's transcripts names a sound of the
    // table, with its kind, and every sound of the table is heard in one:
    // a cue misspelt in the code, or a sound nothing plays, shows here.
    void everySoundIsHeardInThePlays()
    {
        static const char* const kinds[] = {"effect", "music", "sting"};
        const Catalogue& world = WorldCatalogue();
        QSet<QString> heard;
        const QDir plays(QStringLiteral(BRAMBLE_PLAYS));
        const QStringList goldens = plays.entryList({QStringLiteral("*.txt")}, QDir::Files);
        QVERIFY(!goldens.isEmpty());
        for (const QString& name : goldens) {
            QFile f(plays.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            int n = 0;
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                ++n;
                const QStringList fields = line.split(QLatin1Char('\t'));
                if (fields.first() != QLatin1String("sound"))
                    continue;
                const QString where = QStringLiteral("%1:%2: %3").arg(name).arg(n).arg(line);
                QVERIFY2(fields.size() == 3, qPrintable(where));
                const SoundCue* sound = world.sound(fields[1]);
                QVERIFY2(sound, qPrintable(where));
                QVERIFY2(fields[2] == QLatin1String(kinds[static_cast<int>(sound->kind)]), qPrintable(where));
                heard << sound->name;
            }
        }
        for (const SoundCue& sound : world.sounds)
            // The title menu's and the credits' music: the window plays it,
            // outside the story.
            if (sound.name != QLatin1String("title"))
                QVERIFY2(heard.contains(sound.name), qPrintable(sound.name + QStringLiteral(" is never heard")));
    }

    // The window going while a scene waits ends it there: nothing more is
    // said, and what follows a scene's end still runs.
    void theWindowGoingEndsTheScene()
    {
        const Book b(QStringLiteral("scene S\nbusy\nwait\nnarrate \"never\"\ndone\n"));
        Game game;
        game.stage.holds = true;
        bool ended = false;
        PlayThen(game.s, [&] { Play(game.s, b.scene("S")); }, [&] { ended = true; });
        const QStringList before = game.stage.log;
        ResumeScene(game.s, Waited::Gone);
        QVERIFY(ended);
        QVERIFY(game.s.over);
        QVERIFY(!ScenePlaying(game.s));
        QCOMPARE(game.stage.log, before);
        ResumeScene(game.s, Waited::Over);  // late, and nothing to take up
        QCOMPARE(game.stage.log, before);
    }
};

QTEST_GUILESS_MAIN(TestScripts)
#include "test_scripts.moc"
