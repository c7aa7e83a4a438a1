#include "core/clock.h"

#include <QThread>
#include <QTime>

namespace bramble {

SystemClock::SystemClock() { started_.start(); }

double SystemClock::SecondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::int64_t SystemClock::MonotonicMs() { return started_.elapsed(); }

void SystemClock::SleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace bramble
