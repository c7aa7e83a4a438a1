#pragma once

#include "core/clock.h"

namespace bramble {

// A clock that only moves when someone sleeps on it; its wall clock wraps at
// midnight like the real one. Tests run the game's pauses without waiting.
class FakeClock : public Clock {
public:
    double startOfDay = 0;
    std::int64_t now = 0;
    int sleeps = 0;
    double SecondsSinceMidnight() override
    {
        const double s = startOfDay + now / 1000.0;
        return s - 86400.0 * static_cast<int>(s / 86400.0);
    }
    std::int64_t MonotonicMs() override { return now; }
    void SleepMs(int ms) override
    {
        ++sleeps;
        now += ms;
    }
    // A wait on a timer passes at once, as a sleep does.
    int TimerMs(int ms) override
    {
        ++waits;
        now += ms;
        return 0;
    }
    int waits = 0;
};

// A fake clock that also runs on each time it is read, so a scene's flight
// moves on with every frame without anyone waiting for it.
class RunningClock : public FakeClock {
public:
    int tick = 50;
    std::int64_t MonotonicMs() override
    {
        now += tick;
        return now;
    }
};

// The real clock, which a test can also move on at once: a wait of
// seconds that it tells passes when the test says.
class AheadClock : public Clock {
public:
    std::int64_t ahead = 0;
    double SecondsSinceMidnight() override { return real_.SecondsSinceMidnight(); }
    std::int64_t MonotonicMs() override { return real_.MonotonicMs() + ahead; }
    void SleepMs(int ms) override { ahead += ms; }

private:
    SystemClock real_;
};

// A clock stopped at one moment of the day, whose sleeps take no time.
class FixedClock : public Clock {
public:
    double seconds = 4321.25;
    double SecondsSinceMidnight() override { return seconds; }
    std::int64_t MonotonicMs() override { return 0; }
    void SleepMs(int) override {}
};

}  // namespace bramble
