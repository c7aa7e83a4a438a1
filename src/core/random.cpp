#include "core/random.h"

#include <bit>

namespace bramble {

void Random::Reseed(double seed)
{
    // Any number seeds, fractions included: the title menu seeds from the
    // seconds since midnight and expects a new sequence with every tick.
    state_ = std::bit_cast<std::uint64_t>(seed + 0.0) ^ 0x9E3779B97F4A7C15ull;
}

double Random::Next()
{
    // splitmix64: small, fast and well spread even for neighbouring seeds.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace bramble
