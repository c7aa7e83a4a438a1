#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace bramble {

namespace {

// One channel, 0..255, as light: the sRGB curve undone.
double Linear(std::uint32_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Bgr colour)
{
    return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) +
           0.0722 * Linear((colour >> 16) & 0xFF);
}

// Each channel of `colour` the share `t` of the way to `towards`'s.
Bgr Mix(Bgr colour, Bgr towards, double t)
{
    Bgr out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double from = (colour >> shift) & 0xFF, to = (towards >> shift) & 0xFF;
        const auto channel = static_cast<std::uint32_t>(std::lround(from + (to - from) * t));
        out |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    return out;
}

}  // namespace

double ContrastRatio(Bgr a, Bgr b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Bgr Readable(Bgr colour, Bgr background, double ratio)
{
    if (ContrastRatio(colour, background) >= ratio)
        return colour;
    constexpr Bgr kWhite = 0x00FFFFFF, kBlack = 0;
    const Bgr towards = ContrastRatio(kWhite, background) >= ContrastRatio(kBlack, background) ? kWhite : kBlack;
    // The contrast grows all the way along the mix: the least share that
    // reads is found by halving. The far end reads whenever anything does.
    double low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2;
        (ContrastRatio(Mix(colour, towards, mid), background) >= ratio ? high : low) = mid;
    }
    return Mix(colour, towards, high);
}

}  // namespace bramble
