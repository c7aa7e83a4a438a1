#pragma once

#include <QElapsedTimer>
#include <cstdint>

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
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double SecondsSinceMidnight() override;
    std::int64_t MonotonicMs() override;
    void SleepMs(int ms) override;

private:
    QElapsedTimer started_;
};

// Timers that would like to tick every millisecond tick at this pace: about 64 a
// second, the pace the title menu, the intro and the credits were made to be
// watched at, without burning a core.
constexpr int kFastTickMs = 16;

}  // namespace bramble
