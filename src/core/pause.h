#pragma once

namespace bramble {

class Clock;

// Waits the given seconds without handling any input; input that arrives
// meanwhile is handled afterwards. Sleeps instead of spinning and measures on
// the monotonic clock, so it ends on time across midnight.
void Pause(Clock& clock, double seconds);

}  // namespace bramble
