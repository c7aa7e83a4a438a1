#include "core/flight.h"

#include <cmath>

#include "core/clock.h"
#include "core/random.h"

namespace bramble {

namespace {

// Left, top, width, height in twips.
constexpr double kSplashLayout[kSplashPictures][4] = {
    {720, 2160, 1380, 870},  {2160, 2160, 510, 855}, {2880, 1920, 450, 1275}, {3480, 2160, 555, 855},
    {4200, 1920, 645, 1170}, {5160, 2040, 1140, 1245}, {6360, 2040, 690, 1065}, {7080, 2160, 1260, 855},
    {8400, 2160, 510, 885},  {2520, 600, 2130, 975},  {4680, 600, 1665, 825},  {6360, 645, 555, 735},
    {1560, 3810, 4875, 675}, {6960, 3840, 975, 600},  {1680, 4680, 4545, 750}, {3960, 5400, 3885, 735},
};

// A title letter is pulled six times as hard as a credit line; both step at
// six times the bare pull.
constexpr double kSplashSpeed = 6;
constexpr double kLetterPull = 6;

constexpr double kArrivedTwips = 60;

}  // namespace

double Mov(double n)
{
    const double r = n / 300;
    if (std::abs(r) < 1)
        return r > 0 ? 1.0 : (r < 0 ? -1.0 : 0.0);
    return r;
}

FlightPoint StartFromDraws(double leftDraw, double topDraw, double screenW, double screenH)
{
    FlightPoint p{leftDraw * 4 * screenW - 2 * screenW, topDraw * 4 * screenH - 2 * screenH};
    // Nothing starts on the screen itself: a start past the left (top) edge
    // is pushed a further two screens on.
    if (p.x > 0)
        p.x += 2 * screenW;
    if (p.y > 0)
        p.y += 2 * screenH;
    return p;
}

FlightPoint RandomStart(Random& random, Clock& clock, double screenW, double screenH)
{
    const double a = random.Next();
    const double b = random.Next();
    random.Reseed(clock.SecondsSinceMidnight() * a * b);
    const double leftDraw = random.Next();
    const double topDraw = random.Next();
    return StartFromDraws(leftDraw, topDraw, screenW, screenH);
}

QRectF SplashHome(int i)
{
    if (i < 0 || i >= kSplashPictures)
        return {};
    const double* r = kSplashLayout[i];
    return QRectF(r[0], r[1], r[2], r[3]);
}

FlightPoint SplashStep(int i, FlightPoint at, FlightPoint home)
{
    const double factor = (i < kTitleLetters ? kLetterPull : 1) * kSplashSpeed;
    return {at.x + factor * Mov(home.x - at.x), at.y + factor * Mov(home.y - at.y)};
}

FlightPoint CardTarget(int i, double labelW, double windowW, double windowH)
{
    return {(windowW - labelW) / 2, (i + 1) * windowH / 3};
}

CardMove CardStep(int i, FlightPoint at, double labelW, double windowW, double windowH)
{
    const FlightPoint target = CardTarget(i, labelW, windowW, windowH);
    CardMove m;
    m.at = {at.x + Mov(target.x - at.x), at.y + Mov(target.y - at.y)};
    m.arrived = std::abs(target.x - m.at.x) < kArrivedTwips && std::abs(target.y - m.at.y) < kArrivedTwips;
    return m;
}

}  // namespace bramble
