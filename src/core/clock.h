#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <limits>

namespace bramble {

// The game's sense of time, injected so that tests can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with fractions (the title menu seeds its
    // flicker from it).
    virtual double SecondsSinceMidnight() = 0;
    // A monotonic millisecond count: it never jumps at midnight or when the
    // wall clock is set.
    virtual std::int64_t MonotonicMs() = 0;
    // Blocks the thread for about ms milliseconds.
    virtual void SleepMs(int ms) = 0;
    // How long a timer must run for ms milliseconds of this clock to pass.
    // The real clock's time is the timers' own; a test's clock may move
    // itself on at once and have the timer fire straight away.
    virtual int TimerMs(int ms) { return ms; }
};

// The local time of day from the wall clock in UTC and the zone's offset.
// Looking the offset up reads the zone's file each time, and the title menu
// asks for the time at every paint; zones change their offset only on a
// whole minute, so it is looked up again only when a new minute begins.
class TimeOfDay {
public:
    // The zone's offset from UTC, in seconds, at a moment in ms since 1970.
    using OffsetAt = std::function<int(std::int64_t utcMs)>;
    explicit TimeOfDay(OffsetAt offsetAt);
    double SecondsSinceMidnight(std::int64_t utcMs);

private:
    OffsetAt offsetAt_;
    int offsetSeconds_ = 0;
    // The offset holds for moments before this one: the next minute.
    std::int64_t nextMinuteMs_ = std::numeric_limits<std::int64_t>::min();
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double SecondsSinceMidnight() override;
    std::int64_t MonotonicMs() override;
    void SleepMs(int ms) override;

private:
    QElapsedTimer started_;
    TimeOfDay timeOfDay_;
};

// Timers that would like to tick every millisecond tick at this pace: about 64 a
// second, the pace the title menu, the intro and the credits were made to be
// watched at, without burning a core.
constexpr int kFastTickMs = 16;
// The flicker of the title menu's words and the intro's fades run three
// ticks a paint: the pace is the same, and the eye takes twenty-odd new
// pictures a second of words that flicker at random or a caption that fades
// as well as sixty-four. Each picture costs a wake-up, a paint and a trip to
// the window system, which on their own come to more than a percent of a
// core at sixty-four a second.
constexpr int kTicksPerPaint = 3;
constexpr int kPaintMs = kTicksPerPaint * kFastTickMs;
// A scroll shows its pace in every picture, and at twenty a second the
// credits judder: they run two ticks a paint.
constexpr int kScrollTicksPerPaint = 2;
constexpr int kScrollPaintMs = kScrollTicksPerPaint * kFastTickMs;

}  // namespace bramble
