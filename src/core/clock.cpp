/*
 * Gives the game local time of day and elapsed time: TimeOfDay turns UTC milliseconds into seconds
 * since local midnight, asking for the zone offset at most once a minute, and SystemClock feeds it
 * the wall clock and counts elapsed time from its own construction.
 */
#include "core/clock.h"

#include <QDateTime>
#include <QThread>
#include <utility>

namespace bramble {

namespace {
constexpr std::int64_t kMinuteMs = 60 * 1000;
constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;

int LocalOffsetSeconds(std::int64_t utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc();
}
}  // namespace

TimeOfDay::TimeOfDay(OffsetAt offsetAt) : offsetAt_(std::move(offsetAt)) {}

double TimeOfDay::SecondsSinceMidnight(std::int64_t utcMs)
{
    // A wall clock set back lands before the minute the offset was read in:
    // read it again then too.
    if (utcMs >= nextMinuteMs_ || utcMs < nextMinuteMs_ - kMinuteMs) {
        offsetSeconds_ = offsetAt_(utcMs);
        // Kept non-negative for moments before 1970: utcMs -30000 is 30000 into its minute, so the
        // next minute begins at 0.
        const std::int64_t intoMinute = ((utcMs % kMinuteMs) + kMinuteMs) % kMinuteMs;
        nextMinuteMs_ = utcMs - intoMinute + kMinuteMs;
    }
    const std::int64_t local = utcMs + std::int64_t(offsetSeconds_) * 1000;
    // Wrapped into one day either way: a local -1000 ms reads as 86399 seconds.
    return double(((local % kDayMs) + kDayMs) % kDayMs) / 1000.0;
}

SystemClock::SystemClock() : timeOfDay_(LocalOffsetSeconds) { started_.start(); }

double SystemClock::SecondsSinceMidnight()
{
    return timeOfDay_.SecondsSinceMidnight(QDateTime::currentMSecsSinceEpoch());
}

std::int64_t SystemClock::MonotonicMs() { return started_.elapsed(); }

void SystemClock::SleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace bramble
