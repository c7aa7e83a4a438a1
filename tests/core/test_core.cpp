/*
 * Tests the core's timing and randomness against known answers: Pause on a fake clock, SystemClock
 * against Qt's own time sources, TimeOfDay through a zone lookup that counts its calls, and
 * Random's repeatability. Qt Test runs each *_data function first, and its rows reach the slot of
 * the same name through QFETCH, one run per row. Nothing is shared between rows: each run builds
 * its own clock, TimeOfDay or generators.
 */
#include <QtTest>

#include "core/clock.h"
#include "core/pause.h"
#include "core/random.h"
#include "support/fake_clock.h"

using namespace bramble;

class TestCore : public QObject {
    Q_OBJECT
private slots:
    void pause_data()
    {
        QTest::addColumn<double>("startOfDay");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("elapsedMs");
        QTest::newRow("half a second") << 1000.0 << 0.5 << 500;
        QTest::newRow("three seconds") << 1000.0 << 3.0 << 3000;
        // Starting a second before midnight, a 3 s pause must still advance the fake clock by the
        // full 3000 ms, so crossing midnight must not cut the wait short.
        QTest::newRow("a second before midnight") << 86399.0 << 3.0 << 3000;
        QTest::newRow("zero") << 1000.0 << 0.0 << 0;
        // A negative length pauses no time at all, just as zero does.
        QTest::newRow("negative") << 1000.0 << -2.0 << 0;
    }
    void pause()
    {
        QFETCH(double, startOfDay);
        QFETCH(double, seconds);
        QFETCH(int, elapsedMs);
        FakeClock clock;
        clock.startOfDay = startOfDay;
        Pause(clock, seconds);
        // Seconds become whole milliseconds here: 0.5 s must leave the fake clock exactly 500 ms
        // on.
        QCOMPARE(clock.now, std::int64_t(elapsedMs));
        // It sleeps rather than spins: a handful of naps, not thousands of reads.
        QVERIFY(clock.sleeps <= elapsedMs / 50 + 1);
    }

    // The game's clock against Qt's: the time of day as QTime tells it, and
    // milliseconds that run with an elapsed timer started beside it.
    void theRealClock_data()
    {
        QTest::addColumn<bool>("timeOfDay");
        QTest::newRow("seconds since midnight") << true;
        QTest::newRow("monotonic milliseconds") << false;
    }
    void theRealClock()
    {
        QFETCH(bool, timeOfDay);
        // Allows a few milliseconds either way, since the game's clock and Qt's are read at
        // slightly different moments.
        constexpr int kSlackMs = 5;
        QElapsedTimer elapsed;
        elapsed.start();
        SystemClock clock;
        // Sleeping first gives the monotonic reading a floor: at least 30 ms must have passed by
        // the time it is checked.
        clock.SleepMs(30);
        if (timeOfDay) {
            const int before = QTime::currentTime().msecsSinceStartOfDay();
            const double ms = clock.SecondsSinceMidnight() * 1000.0;
            const int after = QTime::currentTime().msecsSinceStartOfDay();
            // If midnight falls between the two QTime reads, before exceeds after and no reading
            // could fit between them.
            if (after < before)
                QSKIP("midnight passed while reading");
            QVERIFY2(ms >= before - kSlackMs && ms <= after + kSlackMs,
                     qPrintable(QStringLiteral("%1 ms, QTime %2 to %3").arg(ms).arg(before).arg(after)));
        } else {
            const qint64 before = elapsed.elapsed();
            const std::int64_t ms = clock.MonotonicMs();
            const qint64 after = elapsed.elapsed();
            QVERIFY2(ms >= 30 && ms >= before - kSlackMs && ms <= after + kSlackMs,
                     qPrintable(QStringLiteral("%1 ms, elapsed %2 to %3").arg(ms).arg(before).arg(after)));
        }
    }

    // The time of day through a zone whose clocks go forward an hour at 01:00
    // UTC on day 100 and back again at 01:00 UTC on day 300, read at moments
    // in order: each reading, and how often the zone was asked.
    void timeOfDayAcrossZoneChanges_data()
    {
        // Worked case: forward is 1 hour into day 100 in UTC; at the 3600 s offset, forward - 1
        // reads 7200 - 0.001 s, and at 7200 s, forward itself reads 3 * 3600.
        constexpr qint64 day = 86'400'000, hour = 3'600'000, minute = 60'000;
        const qint64 forward = 100 * day + hour, back = 300 * day + hour;
        QTest::addColumn<QList<qint64>>("readings");
        QTest::addColumn<QList<double>>("seconds");
        QTest::addColumn<int>("lookups");
        QTest::newRow("a minute read often asks the zone once")
            << QList<qint64>{forward - 59'000, forward - 30'000, forward - 1}
            << QList<double>{2 * 3600 - 59, 2 * 3600 - 30, 2 * 3600 - 0.001} << 1;
        QTest::newRow("the clocks go forward on the minute")
            << QList<qint64>{forward - 1, forward, forward + 1}
            << QList<double>{2 * 3600 - 0.001, 3 * 3600, 3 * 3600 + 0.001} << 2;
        QTest::newRow("and back again")
            << QList<qint64>{back - 1, back} << QList<double>{3 * 3600 - 0.001, 2 * 3600} << 2;
        // With the 3600 s offset, one hour before day 5 in UTC is the zone's midnight, so the
        // reading wraps from 86399.999 to 0.
        QTest::newRow("midnight in the zone, not in UTC")
            << QList<qint64>{5 * day - hour - 1, 5 * day - hour}
            << QList<double>{86400 - 0.001, 0} << 2;
        // The second reading goes back in time to before the change, so the offset found for the
        // first cannot be reused: two lookups.
        QTest::newRow("the wall clock set back a minute")
            << QList<qint64>{forward + 30'000, forward - minute + 30'000}
            << QList<double>{3 * 3600 + 30, 2 * 3600 - 30} << 2;
        // -1 ms is 23:59:59.999 UTC on the day before 1970; the hour's offset makes it 3600 -
        // 0.001 s.
        QTest::newRow("before 1970")
            << QList<qint64>{-1} << QList<double>{3600 - 0.001} << 1;
    }
    void timeOfDayAcrossZoneChanges()
    {
        QFETCH(QList<qint64>, readings);
        QFETCH(QList<double>, seconds);
        QFETCH(int, lookups);
        constexpr qint64 day = 86'400'000, hour = 3'600'000;
        int asked = 0;
        TimeOfDay timeOfDay([&](std::int64_t utcMs) {
            ++asked;
            // Returns the zone's offset in seconds for a UTC moment: 7200 between the two changes
            // and 3600 outside them.
            return utcMs >= 100 * day + hour && utcMs < 300 * day + hour ? 7200 : 3600;
        });
        for (qsizetype i = 0; i < readings.size(); ++i)
            QCOMPARE(timeOfDay.SecondsSinceMidnight(readings[i]), seconds[i]);
        QCOMPARE(asked, lookups);
    }

    void randomIsRepeatableAndInRange()
    {
        // Equal seeds must give the same draws, one after another; the seed 12.75 must give a
        // different draw at least once in 1000.
        Random a(12.5), b(12.5), c(12.75);
        bool differs = false;
        for (int i = 0; i < 1000; ++i) {
            const double x = a.Next();
            QVERIFY(x >= 0 && x < 1);
            QCOMPARE(b.Next(), x);
            differs |= c.Next() != x;
        }
        QVERIFY(differs);
        // After reseeding with the same value, both generators must start over on the same
        // sequence.
        a.Reseed(3);
        b.Reseed(3);
        QCOMPARE(a.Next(), b.Next());
    }
};

QTEST_GUILESS_MAIN(TestCore)
#include "test_core.moc"
