#pragma once

// Waits for what the game shows, each with a deadline that a busy machine
// does not reach while nothing is wrong, and that fails at once when it is
// reached, saying what was waited for and what it was instead.
//
// QtTest's own QTRY_ waits wait again, twice as long, after their deadline
// (to tell whether a longer one would have done), so a failing wait held
// its function three times its deadline and often ended as the watchdog's
// abort, its message lost and the rest of the program unrun.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <thread>

namespace bramble {

// How much slower the machine runs this program than an idle one would:
// the work waiting for a core (the last minute's load, or what is ready to
// run now, whichever is more) per core, at least 1.
inline double MachineBusy()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // "0.52 0.58 0.59 3/1218 12345": the minute's load, then running/all.
    const QList<QByteArray> fields = file.readLine().split(' ');
    if (fields.size() < 4)
        return 1;
    const double minute = fields[0].toDouble();
    const double now = fields[3].split('/').value(0).toDouble();
    const double cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max(1.0, std::max(minute, now) / cores);
}

// A wait's deadline: ten seconds on an idle machine, where what the tests
// wait for comes in milliseconds (a pad's quiet look in three seconds), or
// what the caller says its wait needs there; as many times that as the
// machine is busy, up to four minutes, inside QtTest's watchdog
// (tests/CMakeLists.txt).
inline constexpr int kWaitMs = 10000;
inline constexpr int kLongestWaitMs = 240000;
inline int WaitMs(int idleMs = kWaitMs)
{
    return static_cast<int>(std::min(idleMs * MachineBusy(), double(std::max(idleMs, kLongestWaitMs))));
}

// Runs the event loop until `done` holds, or the deadline passes, or the
// test has failed meanwhile (a box nobody answered); whether it holds. The
// deadline follows the machine's load as it changes during the wait.
template <typename Done>
bool WaitFor(Done&& done, int idleMs = kWaitMs)
{
    if (done())
        return true;
    QElapsedTimer waited;
    waited.start();
    int allowed = WaitMs(idleMs);
    for (int look = 1; !done(); ++look) {
        if (QTest::currentTestFailed() || waited.elapsed() >= allowed)
            return false;
        QTest::qWait(50);
        if (look % 20 == 0)  // the load is read every second; it changes no faster
            allowed = WaitMs(idleMs);
    }
    return true;
}

// A window of the game mapped and exposed, or active.
inline bool Exposed(QWidget* w)
{
    return WaitFor([w] { return w->windowHandle() && w->windowHandle()->isExposed(); });
}
inline bool Active(QWidget* w)
{
    return WaitFor([w] { return w->isActiveWindow(); });
}

namespace internal {
inline QByteArray Waited(const QElapsedTimer& t) { return "waited " + QByteArray::number(t.elapsed()) + " ms"; }
}  // namespace internal

}  // namespace bramble

// WAIT_VERIFY(expr), WAIT_VERIFY2(expr, message), WAIT_COMPARE(actual,
// expected): QVERIFY, QVERIFY2 and QCOMPARE once `expr` holds or the
// deadline has passed; a failure tells how long it waited. WAIT_..._WITHIN
// for a wait that needs more than ten seconds' deadline on an idle machine
// (a whole walk through the game): `idleMs` is its deadline there.
#define WAIT_VERIFY2_WITHIN(expr, message, idleMs)                                                     \
    do {                                                                                               \
        QElapsedTimer bramble_waited;                                                                  \
        bramble_waited.start();                                                                        \
        ::bramble::WaitFor([&] { return bool(expr); }, idleMs);                                        \
        if (QTest::currentTestFailed())                                                                \
            return;                                                                                    \
        const QByteArray bramble_said(message);                                                        \
        QVERIFY2(expr, (::bramble::internal::Waited(bramble_waited) +                                  \
                        (bramble_said.isEmpty() ? QByteArray() : ": " + bramble_said)).constData());   \
    } while (false)
#define WAIT_VERIFY2(expr, message) WAIT_VERIFY2_WITHIN(expr, message, ::bramble::kWaitMs)
#define WAIT_VERIFY(expr) WAIT_VERIFY2(expr, "")

#define WAIT_COMPARE(actual, expected)                                                                       \
    do {                                                                                                     \
        QElapsedTimer bramble_waited;                                                                        \
        bramble_waited.start();                                                                              \
        ::bramble::WaitFor([&] { return bool((actual) == (expected)); });                                    \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
        if (!((actual) == (expected)))                                                                       \
            qWarning("%s for %s to be %s", ::bramble::internal::Waited(bramble_waited).constData(), #actual, \
                     #expected);                                                                             \
        QCOMPARE(actual, expected);                                                                          \
    } while (false)
