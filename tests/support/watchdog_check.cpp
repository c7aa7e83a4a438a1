#include <QtTest>

// A wait that nothing ends, as a fault in the game's waits would leave one:
// the watchdog every test runs under must fail it, with a message, in
// seconds. Passes only when it does (tests/CMakeLists.txt).
class WatchdogCheck : public QObject {
    Q_OBJECT
private slots:
    void aWaitNothingEnds()
    {
        QEventLoop loop;
        loop.exec();
    }
};

QTEST_MAIN(WatchdogCheck)
#include "watchdog_check.moc"
