#pragma once

#include <cstdint>

namespace bramble {

// The game's one shared pseudo-random generator: reseed it with any number,
// draw uniform numbers in [0, 1). Deterministic for a given seed, so tests and
// the developer tools can fix it.
class Random {
public:
    explicit Random(double seed = 0) { Reseed(seed); }
    void Reseed(double seed);
    double Next();

private:
    std::uint64_t state_ = 0;
};

}  // namespace bramble
