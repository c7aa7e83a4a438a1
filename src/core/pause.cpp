/*
 * Waits a given number of seconds by sleeping in short slices against the clock's monotonic
 * reading.
 */
#include "core/pause.h"

#include <algorithm>
#include <cmath>

#include "core/clock.h"

namespace bramble {

void Pause(Clock& clock, double seconds)
{
    if (!(seconds > 0))  // also refuses NaN
        return;
    const auto start = clock.MonotonicMs();
    // 1.2345 s rounds to 1235 ms; anything under 0.0005 s rounds to 0, so the loop never runs.
    const auto end = start + static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    for (auto now = start; now < end; now = clock.MonotonicMs())
        clock.SleepMs(static_cast<int>(std::min<std::int64_t>(end - now, 50)));
}

}  // namespace bramble
