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
        QTest::newRow("a second before midnight") << 86399.0 << 3.0 << 3000;
        QTest::newRow("zero") << 1000.0 << 0.0 << 0;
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
        constexpr int kSlackMs = 5;
        QElapsedTimer elapsed;
        elapsed.start();
        SystemClock clock;
        clock.SleepMs(30);
        if (timeOfDay) {
            const int before = QTime::currentTime().msecsSinceStartOfDay();
            const double ms = clock.SecondsSinceMidnight() * 1000.0;
            const int after = QTime::currentTime().msecsSinceStartOfDay();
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

    void randomIsRepeatableAndInRange()
    {
        Random a(12.5), b(12.5), c(12.75);
        bool differs = false;
        for (int i = 0; i < 1000; ++i) {
            const double x = a.Next();
            QVERIFY(x >= 0 && x < 1);
            QCOMPARE(b.Next(), x);
            differs |= c.Next() != x;
        }
        QVERIFY(differs);
        a.Reseed(3);
        b.Reseed(3);
        QCOMPARE(a.Next(), b.Next());
    }
};

QTEST_GUILESS_MAIN(TestCore)
#include "test_core.moc"
