#include <QtTest>
#include <QTemporaryDir>

#include "floor/arrow_box.h"
#include "game_window/caption_line.h"
#include "game_window/main_window.h"
#include "game_window/talk_box.h"
#include "panels/conversation_log.h"
#include "settings/preferences.h"
#include "speech/announcements.h"
#include "support/shown_game.h"
#include "support/wait.h"

using namespace bramble;

namespace {

const SoundCue kDoor{QStringLiteral("door-opens"), SoundKind::Effect, QStringLiteral("[the door creaks open]")};
const SoundCue kStep{QStringLiteral("step"), SoundKind::Effect, {}};

struct Run : ShownGame {
    explicit Run(Preferences& choices)
    {
        window.setPreferences(&choices);
        QVERIFY(show());
    }
};

}  // namespace

class TestSoundCaptions : public QObject {
    Q_OBJECT

private slots:
    // What a sound tells shows over the talk box, reaches a screen reader
    // and stays in the log while captions are on, sound heard or not; with
    // captions off, nowhere. A sound that tells nothing shows nothing.
    void captionsShownToldAndLogged_data()
    {
        QTest::addColumn<bool>("captions");
        QTest::addColumn<bool>("muted");
        QTest::newRow("captions on") << true << false;
        QTest::newRow("captions on, every sound off") << true << true;
        QTest::newRow("captions off") << false << false;
    }
    void captionsShownToldAndLogged()
    {
        QFETCH(bool, captions);
        QFETCH(bool, muted);
        Preferences choices{QString()};
        choices.setCaptions(captions);
        choices.setMuted(muted);
        Run run(choices);
        MainWindow& w = run.window;
        QSignalSpy told(Announcements::instance(), &Announcements::made);
        const int logged = w.log()->count();

        w.stage().PlaySound(kStep);
        QVERIFY(!w.captions()->isVisible());
        w.stage().PlaySound(kDoor);
        QCOMPARE(w.captions()->isVisible(), captions);
        QCOMPARE(told.count(), captions ? 1 : 0);
        QCOMPARE(w.log()->count(), logged + (captions ? 1 : 0));
        if (!captions)
            return;
        QCOMPARE(w.captions()->text(), kDoor.caption);
        QCOMPARE(told.first().first().toString(), kDoor.caption);
        QVERIFY(w.log()->lines().last().endsWith(kDoor.caption));
        // Over the floor, clear of the talk and of the ways out.
        const QRect line = w.captions()->geometry();
        QVERIFY(!line.intersects(w.talkBox()->geometry()));
        QVERIFY(!line.intersects(w.arrowBox()->geometry()));
        QVERIFY(w.captions()->fontMetrics().horizontalAdvance(kDoor.caption) <= line.width());
        // For a few seconds.
        WAIT_VERIFY(!w.captions()->isVisible());
    }

    // M turns every sound off and on again, says so to the screen and to a
    // reader, and is kept for the next run.
    void theMuteKey()
    {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("bramblecap.conf"));
        {
            Preferences choices(file);
            Run run(choices);
            QSignalSpy told(Announcements::instance(), &Announcements::made);
            QTest::keyClick(&run.window, Qt::Key_M);
            QVERIFY(choices.muted());
            QCOMPARE(run.window.captions()->text(), QStringLiteral("Sound off"));
            QVERIFY(run.window.captions()->isVisible());
            QTest::keyClick(&run.window, Qt::Key_M);
            QVERIFY(!choices.muted());
            QCOMPARE(told.count(), 2);
            QCOMPARE(told.last().first().toString(), QStringLiteral("Sound on"));
            QTest::keyClick(&run.window, Qt::Key_M);
        }
        QVERIFY(Preferences(file).muted());
    }
};

QTEST_MAIN(TestSoundCaptions)
#include "test_sound_captions.moc"
