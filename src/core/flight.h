#pragma once

#include <QRectF>
#include <QString>

namespace bramble {

class Clock;
class Random;

// The rules of the cut scenes' flights: the opening splash, whose pictures fly
// in from far off the screen and tremble at home, and the chapter cards, whose
// two captions fly to the middle. Everything here is in twips and runs
// without a window, one step at a time.

// One step's pull towards a target n twips away: n / 300, but never less than
// one twip a step while there is any way left, so nothing stalls short of home.
double Mov(double n);

struct FlightPoint {
    double x = 0, y = 0;  // twips
};

// Where a flight starts, from two draws in [0, 1): up to two screen sizes to
// the left of (above) the screen, or two to four screen sizes to the right of
// (below) it. A draw of exactly one half starts on the screen's edge.
FlightPoint StartFromDraws(double leftDraw, double topDraw, double screenW, double screenH);

// Reseeds the generator from the clock and two of its own draws, then places a
// start with StartFromDraws: four draws in all.
FlightPoint RandomStart(Random& random, Clock& clock, double screenW, double screenH);

// The splash: nine pictures spelling the title, then seven lines of credits,
// laid out on a 9600 x 7200 twip area that is centred on the screen.
constexpr double kDesignWidth = 9600;
constexpr double kDesignHeight = 7200;
constexpr int kSplashPictures = 16;
constexpr int kTitleLetters = 9;

// Picture i's home and size on the design area, as the title is lettered in
// a language of the game (its code); a language lettered as the English is,
// or one without its own lettering, has the English places. An empty
// rectangle for an index out of range.
QRectF SplashHome(int i, const QString& language = QString());

// One step of picture i from `at` towards `home`, both axes at once. Far off
// it covers 2 % of the way (12 % for a title letter); within 300 twips it
// moves a fixed 6 twips (36), so it overshoots and trembles across home.
FlightPoint SplashStep(int i, FlightPoint at, FlightPoint home);

// Caption i's (0 the number, 1 the name) resting place on the card: centred
// across, at a third (two thirds) of the way down.
FlightPoint CardTarget(int i, double labelW, double windowW, double windowH);

struct CardMove {
    FlightPoint at;
    bool arrived = false;  // less than 60 twips left on both axes after the move
};

// One step of caption i towards its resting place.
CardMove CardStep(int i, FlightPoint at, double labelW, double windowW, double windowH);

}  // namespace bramble
