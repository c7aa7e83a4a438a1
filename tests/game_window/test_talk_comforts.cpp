/*
 * Tests the conversation log, the reading aloud of lines, and how both follow the game window. The
 * log tests feed ConversationLog directly or through a stage that passes each Say on to it, then
 * check its lines, colours, length limit, scrolling and window behaviour. The speech tests drive
 * SpokenLines over a RecordingVoice whose fields and calls (starting, machineHasEngine, readOut,
 * die, comeUp) script how its engine behaves; the tests then compare the texts heard, the counts
 * of starts and stops, and the messages sent through unavailable. The last two tests use the
 * machine's speech engine itself: one asks for an engine that does not exist, and one points the
 * engine at a socket that never answers.
 */
#include <QtTest>
#include <QPlainTextEdit>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextToSpeech>
#include <cstring>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>

#include "core/random.h"
#include "core/speakers.h"
#include "core/stage.h"
#include "drawing/fonts.h"
#include "game_window/main_window.h"
#include "game_window/talk_box.h"
#include "panels/conversation_log.h"
#include "speech/spoken_lines.h"
#include "support/says.h"
#include "support/fake_clock.h"
#include "support/fake_stage.h"
#include "support/recording_voice.h"
#include "support/wait.h"

using namespace bramble;

namespace {

// One line as the story would say it: its talk box slot, its text, speaker, shown name and a
// colour in the byte order log.add takes.
struct Said {
    int slot;
    QString text;
    Speaker who;
    QString name;
    quint32 colour;
};
using Talk = QList<Said>;

// The default player name, also expected in the "Bob: ..." lines that numbered builds.
const QString kBob = QStringLiteral("Bob");

// Player lines always go in slot 0 in kPlayerColour; the name can differ so that markup in a name
// can be tried.
Said player(const QString& text, const QString& name = kBob) { return {0, text, Speaker::Player, name, kPlayerColour}; }
// Every other speaker goes in slot 1, named by Name over an empty StoryState and coloured by
// ColourOf.
Said says(Speaker who, const QString& text) { return {1, text, who, Name(who, StoryState{}), ColourOf(who)}; }
// An emptied slot: no text, no name, the narrator, colour 0. The log is expected to keep nothing
// of it.
Said cleared(int slot) { return {slot, QString(), Speaker::Narrator, QString(), 0}; }

// SpokenLines owns the voice; the raw pointer stays here so that tests can script the engine and
// read back what it was given.
struct Reader {
    // Declared before spoken, so it is made first; spoken's initialiser hands it over.
    RecordingVoice* voice = new RecordingVoice;
    SpokenLines spoken{std::unique_ptr<Voice>(voice)};
    QStringList messages;
    Reader()
    {
        // Each unavailable message is kept in order, so that the tests can count how often the
        // player was told.
        QObject::connect(&spoken, &SpokenLines::unavailable, [this](const QString& m) { messages << m; });
    }
    // Only the text and speaker reach speech; slot, name and colour are dropped, so a cleared line
    // arrives as empty narrator text.
    void say(const Said& line) { spoken.add(line.text, line.who); }
};

// The game's own talk reaching the log through a stage, as the story
// writes it: narrator lines, cleared lines and all.
struct LoggedStage : FakeStage {
    // Must be set before the first Say.
    ConversationLog* log = nullptr;
    void Say(int slot, const QString& text, Speaker who, const QString& name, Bgr colour) override
    {
        // The fake stage records the line first, then the log gets only text, name and colour, so
        // the story's emptying of slots reaches the log as empty lines.
        FakeStage::Say(slot, text, who, name, colour);
        log->add(text, name, colour);
    }
};

// The log lines expected for lines from to to, both included; empty when from is past to.
QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("Bob: line %1").arg(i);
    return out;
}

// A stand-in for the main window: it counts the keys that reach it.
class Game : public QWidget {
public:
    // Key codes in the order they arrived.
    QList<int> keys;
protected:
    // Keys are recorded and not passed on.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

}  // namespace

// Needed so that Talk can be a test data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Talk)

class TestTalkComforts : public QObject {
    Q_OBJECT
private slots:
    // Each row gives lines as the story says them and the log lines expected in "name: text" form,
    // oldest first.
    void logKeepsWhatWasSaid_data()
    {
        QTest::addColumn<Talk>("talk");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a conversation, newest last")
            << Talk{player(QStringLiteral("Hello.")), says(Speaker::Scarecrow, QStringLiteral("Oh,  hello Bob.")),
                    player(QStringLiteral("Bye."))}
            << QStringList{QStringLiteral("Bob: Hello."), QStringLiteral("Scarecrow: Oh,  hello Bob."),
                           QStringLiteral("Bob: Bye.")};
        // Cleared lines leave nothing, and the Goose line still counts as a single line.
        QTest::newRow("cleared lines are no lines")
            << Talk{cleared(0), cleared(1), says(Speaker::Goose, QStringLiteral("Honk.")), cleared(0)}
            << QStringList{QStringLiteral("Goose: Honk.")};
        // Text that is only spaces counts as nothing, as does empty text.
        QTest::newRow("the narrator with nothing to say")
            << Talk{cleared(0), says(Speaker::Narrator, QString()), says(Speaker::Narrator, QStringLiteral("   "))}
            << QStringList{};
        // A blank line is dropped even though its speaker has a name.
        QTest::newRow("the player's name over a blank line")
            << Talk{player(QString()), says(Speaker::Scarecrow, QStringLiteral("red,  blue"))}
            << QStringList{QStringLiteral("Scarecrow: red,  blue")};
        // Names and text are kept exactly as typed, tags and entities included, so the log does
        // not read them as rich text.
        QTest::newRow("markup is shown as typed")
            << Talk{player(QStringLiteral("I'm <i>here</i> &amp; <br>now"), QStringLiteral("<b>Bob</b>"))}
            << QStringList{QStringLiteral("<b>Bob</b>: I'm <i>here</i> &amp; <br>now")};
        // Each line break becomes a space, so "\r\n" gives two: "two\r\nthree" is logged as "two
        // three".
        QTest::newRow("a broken line stays one line")
            << Talk{player(QStringLiteral("one\ntwo\r\nthree"))}
            << QStringList{QStringLiteral("Bob: one two  three")};
    }
    void logKeepsWhatWasSaid()
    {
        QFETCH(Talk, talk);
        QFETCH(QStringList, expected);
        ConversationLog log;
        for (const Said& line : talk)
            log.add(line.text, line.name, line.colour);
        // The stored lines, their count and the view's plain text must agree; because the view
        // joins lines with '\n', a line break left inside one line would fail the last check.
        QCOMPARE(log.lines(), expected);
        QCOMPARE(log.count(), expected.size());
        QCOMPARE(log.view()->toPlainText(), expected.join(QLatin1Char('\n')));
    }

    // Whatever NarratorLine says through the stage, any emptying of slots included, only the three
    // lines with text are expected, in the order said.
    void logSkipsTheStorysClearedLines()
    {
        ConversationLog log;
        LoggedStage stage;
        stage.log = &log;
        NarratorLine(stage, QStringLiteral("Welcome."));
        stage.Say(0, QStringLiteral("Hi."), Speaker::Player, kBob, kPlayerColour);
        NarratorLine(stage, QStringLiteral("You can't take that."));
        QCOMPARE(log.lines(), (QStringList{QStringLiteral("Pelwin: Welcome."), QStringLiteral("Bob: Hi."),
                                           QStringLiteral("Pelwin: You can't take that.")}));
    }

    // Each row gives a colour as stored, with blue in the low byte, and the colour the log shows:
    // 0x00204080 becomes red 0x80, green 0x40, blue 0x20.
    void logShowsEachLineInItsSpeakersColour_data()
    {
        QTest::addColumn<quint32>("bgr");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("blue, green, red apart") << quint32(0x00204080) << QColor(0x80, 0x40, 0x20);
        QTest::newRow("the player") << quint32(kPlayerColour) << QColor(0xC0, 0xC0, 0xFF);
        QTest::newRow("the monkeys' orange") << quint32(ColourOf(Speaker::FridgeMonkey)) << QColor(0xFF, 0x40, 0x00);
        QTest::newRow("the narrator") << quint32(kNarratorColour) << QColor(Qt::white);
    }
    void logShowsEachLineInItsSpeakersColour()
    {
        QFETCH(quint32, bgr);
        QFETCH(QColor, shown);
        ConversationLog log;
        // A first line in a colour of its own checks that adding a line leaves earlier colours
        // alone: 0x00010203 must show as (0x03, 0x02, 0x01).
        log.add(QStringLiteral("First."), QStringLiteral("Other"), 0x00010203);
        log.add(QStringLiteral("Said."), QStringLiteral("Someone"), bgr);
        QCOMPARE(log.colours().size(), 2);
        QCOMPARE(log.colours().at(1), shown);
        QCOMPARE(log.colours().at(0), QColor(0x03, 0x02, 0x01));
        // The name and what is said alike, as in the talk box.
        const QTextBlock block = log.view()->document()->lastBlock();
        // Asking for two fragments or more means the loop cannot pass over an empty block.
        int fragments = 0;
        for (auto it = block.begin(); !it.atEnd(); ++it, ++fragments)
            QCOMPARE(it.fragment().charFormat().foreground().color(), shown);
        QVERIFY(fragments >= 2);
    }

    // The row names take the limit to be 200 lines, and try it below, at, just past and well past
    // that.
    void logKeepsTheNewestLines_data()
    {
        QTest::addColumn<int>("said");
        QTest::newRow("under the limit") << 199;
        QTest::newRow("at the limit") << 200;
        QTest::newRow("one past") << 201;
        QTest::newRow("a long run") << 450;
    }
    void logKeepsTheNewestLines()
    {
        QFETCH(int, said);
        ConversationLog log;
        for (int i = 1; i <= said; ++i)
            log.add(QStringLiteral("line %1").arg(i), kBob, i % 2 ? kPlayerColour : 0x000040FF);
        // With a limit of 200, saying 450 lines keeps 200 of them, numbered 251 to 450.
        const int kept = std::min(said, ConversationLog::kMaxLines);
        QCOMPARE(log.count(), kept);
        QCOMPARE(log.lines(), numbered(said - kept + 1, said));
        // The colours stay with their lines as the oldest go.
        const QList<QColor> colours = log.colours();
        QCOMPARE(colours.size(), kept);
        for (int i = 0; i < kept; ++i) {
            // The i-th kept line's number, so its colour is worked out from the same odd/even rule
            // as above.
            const int number = said - kept + 1 + i;
            QCOMPARE(colours[i], FromBgr(number % 2 ? kPlayerColour : 0x000040FF));
        }
    }

    // The log is a child of a shown window and is opened with toggle; 80 lines are enough to need
    // a scroll bar, which the first check below makes sure of.
    void logScrollsToTheNewestLine()
    {
        Game game;
        game.resize(800, 600);
        game.show();
        QVERIFY(Exposed(&game));
        ConversationLog log(&game);
        log.toggle();
        QVERIFY(Exposed(&log));
        QScrollBar* bar = log.view()->verticalScrollBar();
        for (int i = 1; i <= 80; ++i)
            log.add(QStringLiteral("line %1").arg(i), kBob, kPlayerColour);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        // A line added after this must still bring the view back to the bottom.
        bar->setValue(0);  // the player reads back
        log.add(QStringLiteral("A new line."), kBob, kPlayerColour);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // The log is made with the game as its parent, yet it opens as a separate non-modal window
    // with a black base, hidden until toggle is called.
    void logOpensOverTheGameAndLeavesItTheKeys()
    {
        Game game;
        game.resize(800, 600);
        game.show();
        QVERIFY(Exposed(&game));
        ConversationLog log(&game);
        QVERIFY(!log.isVisible());
        log.toggle();
        QVERIFY(log.isVisible());
        QVERIFY(log.isWindow());
        QCOMPARE(log.windowTitle(), QStringLiteral("Conversation"));
        QVERIFY(!log.isModal());
        QCOMPARE(log.palette().color(QPalette::Base), QColor(Qt::black));
        // Keys pressed in the log reach the game: the key that closes the
        // log among them.
        QTest::keyClick(log.view(), Qt::Key_H);
        // Both keys typed into the log's view are expected to reach the game, in order.
        QTest::keyClick(log.view(), Qt::Key_F2);
        QCOMPARE(game.keys, (QList<int>{Qt::Key_H, Qt::Key_F2}));
        // Escape closes the log, and after that toggle shows and hides it in turn.
        QTest::keyClick(log.view(), Qt::Key_Escape);
        QVERIFY(!log.isVisible());
        log.toggle();
        QVERIFY(log.isVisible());
        log.toggle();
        QVERIFY(!log.isVisible());
    }

    // The window is built on a fixed random seed and a fake clock; the log and speech both follow
    // it through lineSaid, so a single narrator line must reach both.
    void bothFollowTheMainWindow()
    {
        GameState state;
        state.PlayerName = kBob;
        Random random{0};
        FakeClock clock;
        MainWindow window(state, random, clock);
        ConversationLog log(&window);
        RecordingVoice* voice = new RecordingVoice;
        SpokenLines spoken{std::unique_ptr<Voice>(voice)};
        connect(&window.stage(), &WindowStage::lineSaid, &log, &ConversationLog::follow);
        connect(&window.stage(), &WindowStage::lineSaid, &spoken, &SpokenLines::follow);
        // toggle returns true when reading is switched on.
        QVERIFY(spoken.toggle());
        NarratorLine(window.stage(), QStringLiteral("Welcome."));
        QCOMPARE(log.lines(), QStringList{QStringLiteral("Pelwin: Welcome.")});
        // Speech gets only the text, without the name the log puts in front.
        QCOMPARE(voice->texts(), QStringList{QStringLiteral("Welcome.")});
    }

    // Each speaker says a line in turn, and readOut finishes it before the next line, so that
    // every line is heard.
    void speechReadsEverySpeakerInAPitchOfTheirOwn()
    {
        Reader reader;
        QVERIFY(reader.spoken.toggle());
        StoryState story;
        story.PlayerName = kBob;
        QStringList said;
        for (int i = 0; i < kSpeakerCount; ++i) {
            const auto who = static_cast<Speaker>(i);
            const QString text = QStringLiteral("Line %1.").arg(i);
            reader.spoken.add(text, who);
            reader.voice->readOut();
            said << text;
        }
        QCOMPARE(reader.voice->texts(), said);
        std::set<double> pitches;
        for (const auto& s : reader.voice->spoken) {
            // Pitch and rate must stay in the -1 to 1 range that QTextToSpeech takes.
            QVERIFY(s.how.pitch >= -1 && s.how.pitch <= 1);
            QVERIFY(s.how.rate >= -1 && s.how.rate <= 1);
            pitches.insert(s.how.pitch);
        }
        // As many different pitches as lines, so no two speakers share a pitch.
        QCOMPARE(int(pitches.size()), said.size());
    }

    // The player's name is theirs to choose, even a character's: the line
    // reaches the voice from the story through the window with its speaker,
    // and the player is read as the player.
    void speechKnowsThePlayerWhateverTheirName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("an ordinary name") << QStringLiteral("Alice");
        QTest::newRow("named like the scarecrow") << QStringLiteral("Scarecrow");
        QTest::newRow("named like the narrator") << kNarrator;
        QTest::newRow("named like a frog") << QStringLiteral("Frog #1");
    }
    // The line goes through the window's session and stage, so speech learns its speaker from the
    // line, not from the name shown.
    void speechKnowsThePlayerWhateverTheirName()
    {
        QFETCH(QString, name);
        GameState state;
        state.PlayerName = name;
        Random random{0};
        FakeClock clock;
        MainWindow window(state, random, clock);
        RecordingVoice* voice = new RecordingVoice;
        SpokenLines spoken{std::unique_ptr<Voice>(voice)};
        connect(&window.stage(), &WindowStage::lineSaid, &spoken, &SpokenLines::follow);
        QVERIFY(spoken.toggle());
        Says(window.session(), Speaker::Player, QStringLiteral("Me."));
        // The first line is read out so that the second is heard rather than left waiting.
        voice->readOut();
        Says(window.session(), Speaker::Scarecrow, QStringLiteral("Him."));
        QCOMPARE(window.talkBox()->nameLabel(0)->text(), name);
        QCOMPARE(voice->texts(), (QStringList{QStringLiteral("Me."), QStringLiteral("Him.")}));
        // The way each line is spoken follows from its speaker alone, so a player named
        // "Scarecrow" is still read as the player.
        QCOMPARE(voice->spoken[0].how, DeliveryOf(Speaker::Player));
        QCOMPARE(voice->spoken[1].how, DeliveryOf(Speaker::Scarecrow));
        QVERIFY(voice->spoken[0].how != voice->spoken[1].how);
    }

    // Lines said while reading is off are dropped and are not read later. Switching off with a
    // line waiting stops the voice once, and "Waiting." is never heard.
    void speechReadsNothingWhileOff()
    {
        Reader reader;
        QVERIFY(!reader.spoken.isOn());
        reader.say(player(QStringLiteral("Unheard.")));
        QCOMPARE(reader.voice->starts, 0);  // no engine is started before it is wanted
        QVERIFY(reader.spoken.toggle());
        reader.say(player(QStringLiteral("Heard.")));
        reader.say(says(Speaker::Tinman, QStringLiteral("Waiting.")));
        QVERIFY(!reader.spoken.toggle());
        QCOMPARE(reader.voice->stops, 1);  // cut off at once
        reader.voice->readOut();
        reader.say(player(QStringLiteral("Unheard too.")));
        QVERIFY(reader.spoken.toggle());
        reader.say(player(QStringLiteral("Heard again.")));
        QCOMPARE(reader.voice->texts(), (QStringList{QStringLiteral("Heard."), QStringLiteral("Heard again.")}));
        // One start over both switch-ons: the engine is kept while reading is off.
        QCOMPARE(reader.voice->starts, 1);
        QVERIFY(reader.messages.isEmpty());
    }

    // The rows expect at most two lines to wait behind the one being read: with six lines, 1 is
    // read, 2 to 4 are dropped, and 5 and 6 follow.
    void speechReadsLinesInTurn_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("one line") << 1 << QStringList{QStringLiteral("1")};
        QTest::newRow("a talk box's worth waits") << 3 << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        QTest::newRow("clicked on ahead: the newest are read")
            << 6 << QStringList{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("6")};
    }
    void speechReadsLinesInTurn()
    {
        QFETCH(int, lines);
        QFETCH(QStringList, heard);
        Reader reader;
        reader.spoken.toggle();
        for (int i = 1; i <= lines; ++i) {
            reader.say(cleared(0));
            reader.say(says(Speaker::Leprechaun, QString::number(i)));
        }
        // Nothing is cut off: one line at a time, the next when it is read out.
        QCOMPARE(reader.voice->texts(), QStringList{QStringLiteral("1")});
        // Two more readOuts than lines: enough to empty the queue even if extra calls do nothing.
        for (int i = 0; i < lines + 2; ++i)
            reader.voice->readOut();
        QCOMPARE(reader.voice->texts(), heard);
        QCOMPARE(reader.voice->stops, 0);
    }

    void speechWaitsForTheEngineToStart()
    {
        Reader reader;
        // With Later, the engine is up only once comeUp is called; a line said before that must
        // wait for it and not be lost.
        reader.voice->starting = RecordingVoice::Start::Later;
        QVERIFY(reader.spoken.toggle());
        reader.say(player(QStringLiteral("Early.")));
        QVERIFY(reader.voice->spoken.isEmpty());
        reader.voice->comeUp();
        QCOMPARE(reader.voice->texts(), QStringList{QStringLiteral("Early.")});
    }

    void speechWithoutAVoiceSaysSoWhenAsked_data()
    {
        QTest::addColumn<bool>("engine");
        // Start is carried as an int in this column and cast back below.
        QTest::addColumn<int>("starting");
        QTest::newRow("no engine on the machine") << false << int(RecordingVoice::Start::Ready);
        QTest::newRow("the engine will not start") << true << int(RecordingVoice::Start::Fails);
    }
    void speechWithoutAVoiceSaysSoWhenAsked()
    {
        QFETCH(bool, engine);
        QFETCH(int, starting);
        Reader reader;
        reader.voice->machineHasEngine = engine;
        reader.voice->starting = static_cast<RecordingVoice::Start>(starting);
        // Both cases fail at switch-on: toggle returns false, the player is told once, and reading
        // stays off.
        QVERIFY(!reader.spoken.toggle());
        QCOMPARE(reader.messages, QStringList{SpokenLines::noVoiceMessage()});
        QVERIFY(!reader.spoken.isOn());
        // Asking again is told again, and reads nothing; lines said
        // meanwhile tell nothing.
        QVERIFY(!reader.spoken.toggle());
        QVERIFY(!reader.spoken.isOn());
        reader.say(player(QStringLiteral("Unheard.")));
        QCOMPARE(reader.messages, (QStringList{SpokenLines::noVoiceMessage(), SpokenLines::noVoiceMessage()}));
        QVERIFY(!reader.voice->texts().contains(QStringLiteral("Unheard.")));
        // At most one start: with no engine on the machine there may be none.
        QVERIFY(reader.voice->starts <= 1);
    }

    // A voice that worked and is lost (a speech server without a sound
    // device goes silent for good once a line is cut off) is started again
    // at the next line; the player is told once, and again only after a
    // line was read out meanwhile. Reading stays on throughout.
    void aLostVoiceIsTriedAgainAtTheNextLine_data()
    {
        // "say X", "die", "read" (the line being read is read out), "fresh
        // fail" or "fresh work" (how the next start of the voice goes)
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<int>("told");
        QTest::addColumn<int>("starts");
        QTest::newRow("lost while reading")
            << QStringList{"say One.", "die", "say Two."} << QStringList{"One.", "Two."} << 1 << 2;
        QTest::newRow("lost again before a line was read")
            << QStringList{"say One.", "die", "say Two.", "die", "say Three."}
            << QStringList{"One.", "Two.", "Three."} << 1 << 3;
        QTest::newRow("the fresh voice will not start either")
            << QStringList{"say One.", "die", "fresh fail", "say Two.", "fresh work", "say Three.", "read"}
            << QStringList{"One.", "Two.", "Three."} << 1 << 3;
        QTest::newRow("lost again after a line was read out")
            << QStringList{"say One.", "die", "say Two.", "read", "say Three.", "die", "say Four."}
            << QStringList{"One.", "Two.", "Three.", "Four."} << 2 << 3;
        QTest::newRow("lines waiting when it was lost are read by the fresh voice")
            << QStringList{"say One.", "say Two.", "die", "say Three.", "read"} << QStringList{"One.", "Two.", "Three."}
            << 1 << 2;
    }
    // Each step is "die", "read", "fresh fail", "fresh work" or "say " and the text, which mid(4)
    // takes out. For "lost again after a line was read out": One starts the voice (1), it dies,
    // Two starts it again (2) and the player is told, Two is read, Three, it dies, Four starts it
    // (3) and the player is told again: two messages.
    void aLostVoiceIsTriedAgainAtTheNextLine()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, spoken);
        QFETCH(int, told);
        QFETCH(int, starts);
        Reader reader;
        QVERIFY(reader.spoken.toggle());
        for (const QString& step : steps) {
            if (step == QLatin1String("die"))
                reader.voice->die();
            else if (step == QLatin1String("read"))
                reader.voice->readOut();
            else if (step.startsWith(QLatin1String("fresh")))
                reader.voice->starting = step.endsWith(QLatin1String("fail")) ? RecordingVoice::Start::Fails
                                                                               : RecordingVoice::Start::Ready;
            else
                reader.say(player(step.mid(4)));
        }
        QCOMPARE(reader.voice->texts(), spoken);
        // A list holding told copies of the lost-voice message.
        QCOMPARE(reader.messages, QStringList(told, SpokenLines::lostVoiceMessage()));
        QCOMPARE(reader.voice->starts, starts);
        // Losing the voice never switches reading off.
        QVERIFY(reader.spoken.isOn());
    }

    // The engine is still coming up when reading is switched off, and dies while off; nothing is
    // told then. The next switch-on gives the no-voice message and not the lost-voice one.
    void speechFailingWhileOffIsToldAtTheNextSwitchOn()
    {
        Reader reader;
        reader.voice->starting = RecordingVoice::Start::Later;
        QVERIFY(reader.spoken.toggle());
        QVERIFY(!reader.spoken.toggle());
        reader.voice->die();
        QVERIFY(reader.messages.isEmpty());
        QVERIFY(!reader.spoken.toggle());
        QCOMPARE(reader.messages, QStringList{SpokenLines::noVoiceMessage()});
    }

    // The machine's own engine, asked for one that no machine has: the
    // same message, whether the engine list is empty or the engine fails as
    // it starts on its thread, and again when asked again.
    void speechWithAnEngineThatIsNotThere()
    {
        // The machine's speech engine, asked for an engine name that none will have.
        SpokenLines spoken(std::make_unique<SpeechVoice>(QStringLiteral("bramble-no-such-engine")));
        QStringList messages;
        connect(&spoken, &SpokenLines::unavailable, this, [&](const QString& m) { messages << m; });
        spoken.toggle();
        // Waited for, because the failure may come back later from the engine's thread.
        WAIT_COMPARE(messages, QStringList{SpokenLines::noVoiceMessage()});
        QVERIFY(!spoken.isOn());
        QVERIFY(!spoken.toggle());
        spoken.add(QStringLiteral("Unheard."), Speaker::Player);
        // A short wait lets any queued message arrive, so the check below shows that the line said
        // while off added none.
        QTest::qWait(50);
        QCOMPARE(messages, (QStringList{SpokenLines::noVoiceMessage(), SpokenLines::noVoiceMessage()}));
    }

    // A speech server that takes the engine's call and never answers: the
    // voice lets go of its engine within its two seconds all the same, and
    // counts the thread as left running, so that the game leaves without
    // tearing Qt down under it.
    void anEngineStuckOnItsServerIsLetGo()
    {
        // Skipped where Qt has no speech-dispatcher plugin.
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
            QSKIP("no speech-dispatcher engine for Qt here");
        // Listening, never answering; open to the end of the run, so that the
        // engine's thread stays where it is stuck.
        static QTemporaryDir dir;
        // A socket in a temporary folder that listens but never accepts.
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("speechd.sock")));
        static const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and the copy stops one byte short, so the path always ends in a
        // zero byte.
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(server, 4) == 0);
        // Points the speech-dispatcher client at this socket; it is cleared again after the voice
        // is gone, so that later tests are not pointed here.
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + path);
        auto voice = std::make_unique<SpeechVoice>(QStringLiteral("speechd"));
        voice->start();
        // On a listening socket, POLLIN means a connection is waiting, so this shows the engine
        // called within ten seconds.
        pollfd called{server, POLLIN, 0};
        QVERIFY2(::poll(&called, 1, 10000) == 1, "the engine never called its server");
        // Read before teardown, so that the one stuck thread shows as a difference of exactly one.
        const int before = SpeechVoice::leftRunning();
        QElapsedTimer closing;
        closing.start();
        // Destroying the voice must return without waiting on the engine; the timer checks this.
        voice.reset();
        qunsetenv("SPEECHD_ADDRESS");
        QVERIFY2(closing.elapsed() < 10000, "the voice waited on its engine");
        QCOMPARE(SpeechVoice::leftRunning(), before + 1);
    }
};

// Runs each private slot over the rows its _data slot gives; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestTalkComforts)
#include "test_talk_comforts.moc"
