/*
 * Works out where the splash pictures and the chapter card's labels fly, one step at a time.
 * Splash pictures start off the screen, either from given draws or from random ones, and each step
 * moves them towards their home rectangle in the layout for the player's language. Card labels
 * step towards their own place in the window until they are close enough to count as arrived. Both
 * kinds of step go through Mov, which takes a three-hundredth of the remaining distance, or a
 * single twip when less is left.
 */
#include "core/flight.h"

#include <cmath>

#include "core/clock.h"
#include "core/random.h"

namespace bramble {

namespace {

// Left, top, width, height in twips, per language: the English, and each
// language whose title is lettered otherwise (tools/art/splash.py --table
// prints them from the pictures' own layout).
using SplashPlaces = double[kSplashPictures][4];
struct SplashLettering {
    const char* language;
    SplashPlaces places;
};
// Each entry holds one rectangle per splash picture, in the same order that SplashHome indexes
// them.
constexpr SplashLettering kSplashLayouts[] = {
    {"en",
     {
         {720, 2160, 1380, 870}, {2160, 2160, 510, 855}, {2880, 1920, 450, 1275}, {3480, 2160, 555, 855},
         {4200, 1920, 645, 1170}, {5160, 2040, 1140, 1245}, {6360, 2040, 690, 1065}, {7080, 2160, 1260, 855},
         {8400, 2160, 510, 885}, {2520, 600, 2130, 975}, {4680, 600, 1665, 825}, {6360, 645, 555, 735},
         {1560, 3810, 4875, 675}, {6960, 3840, 975, 600}, {1680, 4680, 4545, 750}, {3960, 5400, 3885, 735},
     }},
    {"de",
     {
         {720, 2160, 1380, 870}, {2160, 2160, 510, 855}, {2880, 1920, 450, 1275}, {3480, 2160, 555, 855},
         {4200, 1920, 645, 1170}, {5160, 2040, 1140, 1245}, {6360, 2040, 690, 1065}, {7080, 2160, 1260, 855},
         {8400, 2160, 510, 885}, {2520, 600, 2130, 975}, {4680, 600, 1665, 825}, {6345, 810, 300, 600},
         {1560, 3810, 4875, 675}, {6960, 3840, 975, 600}, {1680, 4680, 4545, 750}, {3960, 5400, 3885, 735},
     }},
    {"es",
     {
         {720, 840, 1380, 870}, {2160, 840, 510, 855}, {2880, 600, 450, 1275}, {3480, 840, 555, 855},
         {4200, 600, 645, 1170}, {5160, 720, 1140, 1245}, {6360, 720, 690, 1065}, {7080, 840, 1260, 855},
         {8400, 840, 510, 885}, {3330, 2070, 2130, 975}, {5490, 2070, 1665, 825}, {2415, 2085, 750, 795},
         {1245, 3780, 5505, 690}, {7425, 3810, 660, 540}, {1680, 4680, 4545, 750}, {3960, 5400, 3885, 735},
     }},
    {"fr",
     {
         {720, 840, 1380, 870}, {2160, 840, 510, 855}, {2880, 600, 450, 1275}, {3480, 840, 555, 855},
         {4200, 600, 645, 1170}, {5160, 720, 1140, 1245}, {6360, 720, 690, 1065}, {7080, 840, 1260, 855},
         {8400, 840, 510, 885}, {3330, 2070, 2130, 975}, {5490, 2070, 1665, 825}, {2415, 2085, 750, 795},
         {1410, 3630, 4905, 840}, {6990, 3810, 915, 540}, {1680, 4680, 4545, 750}, {3960, 5400, 3885, 735},
     }},
};

// The language must match exactly; any language not listed gets the first entry, the English one.
const SplashPlaces& SplashLayout(const QString& language)
{
    for (const SplashLettering& l : kSplashLayouts)
        if (language == QLatin1String(l.language))
            return l.places;
    return kSplashLayouts[0].places;
}

// A title letter is pulled six times as hard as a credit line; both step at
// six times the bare pull.
constexpr double kSplashSpeed = 6;
constexpr double kLetterPull = 6;

// A card label counts as arrived once it is closer than this on both axes.
constexpr double kArrivedTwips = 60;

}  // namespace

// For example, n = 150 gives 1, n = -900 gives -3 and n = 0 gives 0, so a piece slows as it nears
// its target but never stalls short of it.
double Mov(double n)
{
    const double r = n / 300;
    if (std::abs(r) < 1)
        return r > 0 ? 1.0 : (r < 0 ? -1.0 : 0.0);
    return r;
}

FlightPoint StartFromDraws(double leftDraw, double topDraw, double screenW, double screenH)
{
    // Each draw from 0..1 maps onto -2 to +2 screens: with screenW 100, a draw of 0.25 gives x
    // -100, and a draw of 0.75 gives 100, which is then pushed on to 300.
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
    // Reseeded from the clock's time of day times two draws, so a fixed test clock and a fixed
    // seed give a fixed start.
    random.Reseed(clock.SecondsSinceMidnight() * a * b);
    const double leftDraw = random.Next();
    const double topDraw = random.Next();
    return StartFromDraws(leftDraw, topDraw, screenW, screenH);
}

QRectF SplashHome(int i, const QString& language)
{
    // An index outside the table gives an empty rectangle.
    if (i < 0 || i >= kSplashPictures)
        return {};
    const double* r = SplashLayout(language)[i];
    return QRectF(r[0], r[1], r[2], r[3]);
}

FlightPoint SplashStep(int i, FlightPoint at, FlightPoint home)
{
    // Title letters step at 36 times Mov and the other pictures at 6: with 3000 twips still to go,
    // a letter moves 360 and another picture moves 60.
    const double factor = (i < kTitleLetters ? kLetterPull : 1) * kSplashSpeed;
    return {at.x + factor * Mov(home.x - at.x), at.y + factor * Mov(home.y - at.y)};
}

FlightPoint CardTarget(int i, double labelW, double windowW, double windowH)
{
    // Centred across the window, with label i placed (i + 1) thirds of the way down: in a window
    // 6000 high, label 0 sits at 2000 and label 1 at 4000.
    return {(windowW - labelW) / 2, (i + 1) * windowH / 3};
}

CardMove CardStep(int i, FlightPoint at, double labelW, double windowW, double windowH)
{
    const FlightPoint target = CardTarget(i, labelW, windowW, windowH);
    CardMove m;
    m.at = {at.x + Mov(target.x - at.x), at.y + Mov(target.y - at.y)};
    // For example, with a target at 2000 and the label at 1950, the gap of 50 is under 60 and the
    // label has arrived.
    m.arrived = std::abs(target.x - m.at.x) < kArrivedTwips && std::abs(target.y - m.at.y) < kArrivedTwips;
    return m;
}

}  // namespace bramble
