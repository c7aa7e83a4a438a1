#include <QtTest>
#include <QPushButton>
#include <QTemporaryDir>

#include <QLockFile>

#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/random.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "panels/caption_bar.h"
#include "panels/conversation_log.h"
#include "panels/help_panel.h"
#include "settings/preferences.h"
#include "speech/reading_aloud.h"
#include "speech/spoken_lines.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/scaled.h"
#include "support/shown_game.h"
#include "support/wait.h"

using namespace bramble;

namespace {

// A machine whose engine starts at once and reads every line it is given.
class ReadyVoice : public Voice {
public:
    QStringList read;
    bool present() const override { return true; }
    void start() override { emit ready(); }
    void speak(const QString& text, const Delivery&) override
    {
        read << text;
        emit finished();
    }
    void stop() override {}
};

// A game window as the game opens it, with the player's kept choices and a
// voice that reads.
struct Run : ShownGame {
    ReadyVoice* voice = new ReadyVoice;
    explicit Run(Preferences& preferences)
    {
        window.reading()->setSpokenLines(new SpokenLines(std::unique_ptr<Voice>(voice)));
        window.setPreferences(&preferences);
        show(QSize());
    }
    void press(Qt::Key key) { QTest::keyClick(&window, key); }
};

struct Choices {
    bool scaleToFit, fullScreen, readAloud;
    bool operator==(const Choices&) const = default;
};
Choices Of(const Preferences& p) { return {p.scaleToFit(), p.fullScreen(), p.readAloud()}; }
char* toString(const Choices& c)
{
    return qstrdup(qPrintable(QStringLiteral("scale to fit %1, full screen %2, read aloud %3")
                                  .arg(c.scaleToFit).arg(c.fullScreen).arg(c.readAloud)));
}

}  // namespace

Q_DECLARE_METATYPE(Choices)

namespace {

struct Comforts {
    int rate, size;
    bool calm, contrast;
    bool operator==(const Comforts&) const = default;
};
Comforts ComfortsOf(const Preferences& p) { return {p.readingRate(), p.textSize(), p.calmScreens(), p.highContrast()}; }
char* toString(const Comforts& c)
{
    return qstrdup(qPrintable(QStringLiteral("rate %1, text size %2, calm %3, high contrast %4")
                                  .arg(c.rate).arg(c.size).arg(c.calm).arg(c.contrast)));
}
const Comforts kAsMade{100, 100, false, false};

QString WriteFile(const QTemporaryDir& home, const QByteArray& content)
{
    const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
    QFile out(file);
    if (!content.isEmpty() && out.open(QIODevice::WriteOnly))
        out.write(content);
    return file;
}

// What the game prints on its standard error while it lives.
class StandardError {
public:
    StandardError() : saved_(::dup(2))
    {
        file_.open();
        ::dup2(file_.handle(), 2);
    }
    ~StandardError() { restore(); }
    QByteArray said()
    {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(std::exchange(saved_, -1));
    }
    QTemporaryFile file_;
    int saved_;
};

// A process id that no process has: a child's, once it has ended.
QByteArray DeadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return QByteArray::number(child);
}

}  // namespace

Q_DECLARE_METATYPE(Comforts)

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    // The file as the game finds it at start. Only what the game writes
    // counts; a file that is damaged leaves every choice off, and the next
    // choice the player makes is kept all the same.
    void readingTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Choices>("read");
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage += char((i * 7919 + 13) % 256);
        QTest::newRow("no file yet") << QByteArray() << Choices{false, false, false};
        QTest::newRow("as the game writes it")
            << QByteArray("[talk]\nreadAloud=true\n\n[window]\nfullScreen=true\nscaleToFit=true\n")
            << Choices{true, true, true};
        QTest::newRow("one choice") << QByteArray("[window]\nscaleToFit=true\n") << Choices{true, false, false};
        QTest::newRow("words the game never writes")
            << QByteArray("[window]\nscaleToFit=yes\nfullScreen=1\n[talk]\nreadAloud=@Invalid()\n")
            << Choices{false, false, false};
        QTest::newRow("cut off mid-word") << QByteArray("[window]\nscaleTo") << Choices{false, false, false};
        QTest::newRow("binary rubbish") << garbage << Choices{false, false, false};
        QTest::newRow("rubbish after a good line") << QByteArray("[window]\nscaleToFit=true\n") + garbage
                                                   << Choices{false, false, false};
    }
    void readingTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(Choices, read);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap/bramblecap.conf"));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("bramblecap")));
        if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        Preferences found(file);
        QCOMPARE(Of(found), read);

        found.setFullScreen(true);
        QCOMPARE(Of(Preferences(file)), (Choices{read.scaleToFit, true, read.readAloud}));
    }

    // Something in the file's place that is no plain file of a sensible
    // size: it counts for nothing, at once. A pipe is never waited on, a
    // device never read, a huge file never taken in. The next choice puts
    // a sound file in its place where it can. A link to a sound file is
    // read as the file.
    void notAFileOfSettings_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<Choices>("read");
        QTest::addColumn<bool>("replaced");  // by the next choice
        const Choices none{false, false, false};
        QTest::newRow("a pipe") << "pipe" << none << true;
        QTest::newRow("a link to /dev/zero") << "/dev/zero" << none << true;
        QTest::newRow("a link to /dev/urandom") << "/dev/urandom" << none << true;
        QTest::newRow("a file of 4 GB") << "huge" << none << true;
        QTest::newRow("sound lines past 64 KiB") << "long" << none << true;
        QTest::newRow("a folder") << "folder" << none << false;
        QTest::newRow("a link to a sound file") << "link" << Choices{true, false, false} << true;
    }
    void notAFileOfSettings()
    {
        QFETCH(QString, what);
        QFETCH(Choices, read);
        QFETCH(bool, replaced);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        const QByteArray path = QFile::encodeName(file);
        if (what == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (what.startsWith(QLatin1Char('/'))) {
            QVERIFY(QFile::link(what, file));
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (what == QLatin1String("link")) {
            const QString elsewhere = home.filePath(QStringLiteral("kept.conf"));
            QFile out(elsewhere);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("[window]\nscaleToFit=true\n");
            out.close();
            QVERIFY(QFile::link(elsewhere, file));
        } else {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            if (what == QLatin1String("huge"))
                QVERIFY(out.resize(qint64(4) << 30));  // sparse: nothing written
            if (what == QLatin1String("long"))
                out.write("[window]\nscaleToFit=true\n");
            while (what == QLatin1String("long") && out.size() <= 64 * 1024)
                out.write("; a comment to make the file long\n");
        }

        // Read on a thread of its own, so that a read that never ends fails
        // this row at the deadline instead of holding up the run.
        auto reading = std::make_shared<std::promise<Choices>>();
        std::future<Choices> found = reading->get_future();
        std::thread([reading, file] { reading->set_value(Of(Preferences(file))); }).detach();
        QVERIFY2(found.wait_for(std::chrono::seconds(10)) == std::future_status::ready,
                 "reading the settings did not end");
        QCOMPARE(found.get(), read);

        Preferences again(file);
        again.setReadAloud(true);
        QCOMPARE(Of(Preferences(file)), (Choices{read.scaleToFit, read.fullScreen, replaced}));
    }

    // A lock on the file that the game cannot take, as QSettings would wait
    // on for good (a folder) or for half a minute (rubbish, another
    // machine's): the change is not written, a line says so, and the game
    // goes on at once with the choice made for this run; the next change
    // after the lock has gone writes it too. A lock left by a run that died
    // is taken over.
    void aLockIsNeverWaitedOn_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("written");
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("rubbish") << "rubbish" << false;
        QTest::newRow("another machine's") << "elsewhere" << false;
        QTest::newRow("another run's, playing") << "held" << false;
        QTest::newRow("a run's that died") << "dead" << true;
    }
    void aLockIsNeverWaitedOn()
    {
        QFETCH(QString, lock);
        QFETCH(bool, written);
        QTemporaryDir home;
        const QString file = WriteFile(home, "[window]\nscaleToFit=true\n");
        const QString lockFile = file + QStringLiteral(".lock");
        // A lock as the game's runs write it, to be changed below.
        QByteArrayList lines;
        {
            QLockFile real(lockFile);
            QVERIFY(real.tryLock(0));
            QFile taken(lockFile);
            QVERIFY(taken.open(QIODevice::ReadOnly));
            lines = taken.readAll().split('\n');
            QVERIFY2(lines.size() >= 3, lines.join('|').constData());
        }
        QLockFile held(lockFile);
        if (lock == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(lockFile));
        } else if (lock == QLatin1String("held")) {
            QVERIFY(held.tryLock(0));
        } else {
            QByteArray bytes = "\x7f\x01 not a lock at all";
            if (lock != QLatin1String("rubbish")) {
                lines[0] = DeadPid();
                if (lock == QLatin1String("elsewhere"))
                    for (qsizetype i = 2; i < lines.size() - 1; ++i)
                        lines[i] = "elsewhere" + QByteArray::number(i);
                bytes = lines.join('\n');
            }
            QFile out(lockFile);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }

        // Changed on a thread of its own, so that a change that waits fails
        // this row at the deadline instead of holding up the run.
        auto choices = std::make_shared<Preferences>(file);
        auto changing = std::make_shared<std::promise<void>>();
        std::future<void> changed = changing->get_future();
        StandardError error;
        std::thread([choices, changing] {
            choices->setFullScreen(true);
            changing->set_value();
        }).detach();
        QVERIFY2(changed.wait_for(std::chrono::seconds(10)) == std::future_status::ready,
                 "a change of the settings waited on their lock");
        const QByteArray said = error.said();
        QVERIFY(choices->fullScreen());
        QCOMPARE(Of(Preferences(file)), (Choices{true, written, false}));
        QCOMPARE(said.contains("is locked"), !written);

        held.unlock();
        QDir(lockFile).removeRecursively();
        QFile::remove(lockFile);
        choices->setReadAloud(true);
        QCOMPARE(Of(Preferences(file)), (Choices{true, true, true}));
        QVERIFY(!QFileInfo::exists(lockFile));
    }

    // What the game does not write itself stays in the file as it was:
    // a later game's choices, a line of the player's.
    void whatTheGameDoesNotKnowStays()
    {
        QTemporaryDir home;
        const QString file = WriteFile(home, "zoom=3\n[window]\nscaleToFit=true\nborder=a, b\n\n"
                                             "[panels]\nmap=1 2\n[keys]\nlook=K\n");
        Preferences choices(file);
        choices.setFullScreen(true);
        QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("zoom")).toString(), QStringLiteral("3"));
        QCOMPARE(written.value(QStringLiteral("window/border")).toStringList(), (QStringList{"a", "b"}));
        QCOMPARE(written.value(QStringLiteral("panels/map")).toString(), QStringLiteral("1 2"));
        QCOMPARE(written.value(QStringLiteral("window/fullScreen")).toString(), QStringLiteral("true"));
        QCOMPARE(Preferences(file).ownKeys().value(QStringLiteral("look")), QList<QKeyCombination>{Qt::Key_K});
    }

    // Scale to fit, full screen and reading aloud, as the keys leave them,
    // are there again in the next run, from the file alone.
    void choicesOutliveTheRun()
    {
        ScaledToFit fit(false);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        {
            Preferences choices(file);
            Run first(choices);
            QVERIFY(!first.window.isFullScreen());
            QVERIFY(!first.window.reading()->spokenLines()->isOn());
            QCOMPARE(first.window.scale().factor(), 1.0);
            first.press(Qt::Key_F10);
            first.press(Qt::Key_F11);
            first.press(Qt::Key_F2);
            QVERIFY(first.window.scale().factor() != 1.0);
        }
        QCOMPARE(Of(Preferences(file)), (Choices{true, true, true}));

        // The next run: the game sets the scale before its first window;
        // the main window opens full screen and reads from its first line.
        Preferences kept(file);
        SetScalingToFit(kept.scaleToFit());
        Run next(kept);
        QVERIFY(next.window.isFullScreen());
        QVERIFY(next.window.reading()->spokenLines()->isOn());
        QVERIFY(next.voice->read.contains(next.window.talkBox()->speechLabel(1)->text()));
        QCOMPARE(next.window.scale(), FitScale(kGameArea, next.window.size()));
        QVERIFY(next.window.scale().factor() != 1.0);

        // Each key again: each choice off again, in the file too.
        next.press(Qt::Key_F10);
        next.press(Qt::Key_F11);
        next.press(Qt::Key_F2);
        QCOMPARE(next.window.scale().factor(), 1.0);
        QCOMPARE(Of(Preferences(file)), (Choices{false, false, false}));
    }

    // The rate of reading aloud, the text's size, calm screens and high
    // contrast: each read only as the game writes it and within its range,
    // else as the game was made; a damaged one leaves the others as kept.
    void readingComforts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Comforts>("read");
        QTest::newRow("no file yet") << QByteArray() << kAsMade;
        QTest::newRow("as the game writes it")
            << QByteArray("[screens]\ncalm=true\nhighContrast=true\n\n[talk]\nreadAloud=false\nreadingRate=150\n\n"
                          "[text]\nsize=200\n")
            << Comforts{150, 200, true, true};
        QTest::newRow("an older game's file") << QByteArray("[window]\nscaleToFit=true\n") << kAsMade;
        QTest::newRow("at the ends of their ranges")
            << QByteArray("[talk]\nreadingRate=50\n[text]\nsize=100\n") << Comforts{50, 100, false, false};
        QTest::newRow("past the ends") << QByteArray("[talk]\nreadingRate=49\n[text]\nsize=201\n[screens]\ncalm=true\n")
                                       << Comforts{100, 100, true, false};
        QTest::newRow("text smaller than made") << QByteArray("[text]\nsize=99\n") << kAsMade;
        QTest::newRow("words the game never writes")
            << QByteArray("[talk]\nreadingRate=fast\n[text]\nsize=1.5\n[screens]\ncalm=1\nhighContrast=yes\n") << kAsMade;
        QTest::newRow("a sign") << QByteArray("[talk]\nreadingRate=+150\n[text]\nsize=-150\n") << kAsMade;
    }
    void readingComforts()
    {
        QFETCH(QByteArray, content);
        QFETCH(Comforts, read);
        QTemporaryDir home;
        const QString file = WriteFile(home, content);
        QCOMPARE(ComfortsOf(Preferences(file)), read);
    }

    // Each comfort is kept at once, held to its range, and told to those
    // who follow the choices exactly when it changes.
    void comfortsKeptAndTold()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        Preferences choices(file);
        QSignalSpy told(&choices, &Preferences::changed);
        auto last = [&] { return told.takeLast().at(0).value<Preferences::Choice>(); };
        choices.setReadingRate(170);
        QCOMPARE(last(), Preferences::Choice::ReadingRate);
        choices.setTextSize(150);
        QCOMPARE(last(), Preferences::Choice::TextSize);
        choices.setCalmScreens(true);
        QCOMPARE(last(), Preferences::Choice::CalmScreens);
        choices.setHighContrast(true);
        QCOMPARE(last(), Preferences::Choice::HighContrast);
        QCOMPARE(ComfortsOf(Preferences(file)), (Comforts{170, 150, true, true}));
        QVERIFY(told.isEmpty());

        choices.setTextSize(150);
        choices.setCalmScreens(true);
        QCOMPARE(told.count(), 0);  // nothing changed: nothing told

        choices.setTextSize(1000);
        choices.setReadingRate(0);
        QCOMPARE(told.count(), 2);
        QCOMPARE(ComfortsOf(Preferences(file)), (Comforts{50, 200, true, true}));
        choices.setTextSize(10);
        QCOMPARE(Preferences(file).textSize(), 100);
    }

    // The player's own keys: an action's keys by the table's name for it,
    // each by Qt's portable name. An action the game does not have, or a
    // key it would not write, leaves that action at the table's keys.
    void readingOwnKeys_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Preferences::OwnKeys>("read");
        const auto look = QStringLiteral("look");
        QTest::newRow("as the game writes it")
            << QByteArray("[keys]\nexit-up-left=Num+8, Num+Up\nlook=K\nquit=Ctrl+X\n")
            << Preferences::OwnKeys{{QStringLiteral("exit-up-left"), {Qt::KeypadModifier | Qt::Key_8,
                                                                     Qt::KeypadModifier | Qt::Key_Up}},
                                    {look, {Qt::Key_K}},
                                    {QStringLiteral("quit"), {Qt::CTRL | Qt::Key_X}}};
        QTest::newRow("a comma, quoted") << QByteArray("[keys]\nlook=\",\"\n")
                                         << Preferences::OwnKeys{{look, {Qt::Key_Comma}}};
        QTest::newRow("no such action") << QByteArray("[keys]\nwhistle=W\n") << Preferences::OwnKeys{};
        QTest::newRow("no such key") << QByteArray("[keys]\nlook=Kay\n") << Preferences::OwnKeys{};
        QTest::newRow("one key of two wrong") << QByteArray("[keys]\nlook=K, Kay\n") << Preferences::OwnKeys{};
        QTest::newRow("two keys at once") << QByteArray("[keys]\nlook=\"K, J\"\n") << Preferences::OwnKeys{};
    }
    void readingOwnKeys()
    {
        QFETCH(QByteArray, content);
        QFETCH(Preferences::OwnKeys, read);
        QTemporaryDir home;
        const QString file = WriteFile(home, content);
        QCOMPARE(Preferences(file).ownKeys(), read);
    }

    // Own keys written and read back, whatever their names hold; and gone
    // from the file when the player goes back to the table's.
    void ownKeysKept()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        const Preferences::OwnKeys own{
            {QStringLiteral("look"), {Qt::Key_Comma}},
            {QStringLiteral("take"), {Qt::SHIFT | Qt::Key_Plus}},
            {QStringLiteral("log"), {Qt::Key_Equal}},
            {QStringLiteral("go-on"), {Qt::Key_Semicolon}},
            {QStringLiteral("exit-down-right"), {Qt::KeypadModifier | Qt::Key_3, Qt::KeypadModifier | Qt::Key_PageDown}},
            {QStringLiteral("quit"), {Qt::CTRL | Qt::ALT | Qt::Key_Backslash}},
            {QStringLiteral("hint-book"), {Qt::Key_QuoteDbl, Qt::Key_At, Qt::Key_Eacute, Qt::Key_Space}},
            {QStringLiteral("help"), {}},
        };
        Preferences choices(file);
        QSignalSpy told(&choices, &Preferences::changed);
        choices.setOwnKeys(own);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).value<Preferences::Choice>(), Preferences::Choice::Keys);
        QCOMPARE(Preferences(file).ownKeys(), own);
        choices.setOwnKeys({});
        QCOMPARE(Preferences(file).ownKeys(), Preferences::OwnKeys{});
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(!written.readAll().contains("[keys]"));
    }

    // The player's own keys act in the window as soon as they are chosen,
    // the table's key for the action no longer does, the tool tips and
    // the help say the new key; all of it again in the next run.
    void ownKeysActAtOnceAndOutliveTheRun()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        auto check = [](Run& run) {
            run.press(Qt::Key_T);
            QCOMPARE(int(run.state.CurrentAction), 2);
            run.press(Qt::Key_L);  // Look's no longer
            QCOMPARE(int(run.state.CurrentAction), 2);
            run.press(Qt::Key_K);
            QCOMPARE(int(run.state.CurrentAction), 1);
            QCOMPARE(run.window.sideBar()->actionButton(0)->toolTip(), QStringLiteral("Key: K"));
            run.press(Qt::Key_F1);
            QVERIFY(run.window.help()->text().contains(QLatin1String("<b>K, T, I, U</b>")));
            QVERIFY(!run.window.help()->text().contains(QLatin1String("<b>L, T, I, U</b>")));
            run.press(Qt::Key_F1);
            // Quit's own key asks as the close control does.
            run.window.activateWindow();
            QVERIFY(Active(&run.window));
            QStringList asked;
            answerBoxes({QMessageBox::No}, &asked);
            QTest::keyClick(&run.window, Qt::Key_X, Qt::ControlModifier);
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.first().endsWith(QLatin1String("|Quit?")), qPrintable(asked.first()));
        };
        {
            Preferences choices(file);
            Run first(choices);
            choices.setOwnKeys({{QStringLiteral("look"), {Qt::Key_K}}, {QStringLiteral("quit"), {Qt::CTRL | Qt::Key_X}}});
            check(first);
        }
        Preferences kept(file);
        Run next(kept);
        check(next);
    }

    // Where the player put a panel, as the game writes it, and nothing else.
    void readingPanelPlaces_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QPoint>("place");  // (-1, -1): none
        QTest::newRow("as the game writes it") << QByteArray("conversation=632 272") << QPoint(632, 272);
        QTest::newRow("left of and above the window") << QByteArray("conversation=-480 -20") << QPoint(-480, -20);
        QTest::newRow("a comma") << QByteArray("conversation=632,272") << QPoint(-1, -1);
        QTest::newRow("one number") << QByteArray("conversation=632") << QPoint(-1, -1);
        QTest::newRow("far beyond any screen") << QByteArray("conversation=99999999 1") << QPoint(-1, -1);
        QTest::newRow("another panel's") << QByteArray("hints=10 10") << QPoint(-1, -1);
    }
    void readingPanelPlaces()
    {
        QFETCH(QByteArray, line);
        QFETCH(QPoint, place);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("[panels]\n" + line + "\n\n[window]\nscaleToFit=true\n");
        out.close();
        const Preferences found(file);
        QCOMPARE(found.panelPlace(QStringLiteral("conversation")).value_or(QPoint(-1, -1)), place);
        QVERIFY(found.scaleToFit());
    }

    // The log opens beside the floor, moves by its own caption, and opens
    // again where the player left it, in this run and the next.
    void panelsOpenWhereThePlayerPutThem()
    {
        ScaledToFit fit(false);
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        QPoint offset;
        {
            Preferences choices(file);
            Run first(choices);
            first.press(Qt::Key_H);
            ConversationLog* log = first.window.log();
            QVERIFY(log->isVisible());
            CaptionBar* caption = log->caption();
            const QPoint from = log->pos();
            QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(30, 5));
            QMouseEvent drag(QEvent::MouseMove, QPointF(30, 5), caption->mapToGlobal(QPointF(30, 5)) + QPointF(-90, -70),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(caption, &drag);
            QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(30, 5));
            QCOMPARE(log->pos(), from + QPoint(-90, -70));
            offset = log->pos() - first.window.geometry().topLeft();
            WAIT_COMPARE(Preferences(file).panelPlace(QStringLiteral("conversation")), std::optional<QPoint>(offset));
            first.press(Qt::Key_H);
            QVERIFY(!log->isVisible());
            first.press(Qt::Key_H);
            QCOMPARE(log->pos(), from + QPoint(-90, -70));
        }
        Preferences kept(file);
        Run next(kept);
        next.press(Qt::Key_H);
        QCOMPARE(next.window.log()->pos(), next.window.geometry().topLeft() + offset);
    }
};

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
