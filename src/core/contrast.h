#pragma once

#include "core/game_state.h"

namespace bramble {

// How well one colour reads on another: the ratio of their relative
// luminances (each plus 0.05), as the web's accessibility guidelines reckon
// it, from 1 (no difference) to 21 (black and white).
double ContrastRatio(Bgr a, Bgr b);

// The ratio ordinary text needs to be read by a player who sees poorly.
constexpr double kReadableRatio = 4.5;
// The ratio every text of the game reaches as drawn with high contrast on,
// for a player who sees worse still.
constexpr double kHighContrastRatio = 7;

// `colour` as it is when it reads at `ratio` or better on `background`;
// otherwise moved towards white on a dark background (black on a light
// one) by as little as makes it read, so that it keeps its hue and a green
// speaker stays green.
Bgr Readable(Bgr colour, Bgr background, double ratio = kReadableRatio);

}  // namespace bramble
