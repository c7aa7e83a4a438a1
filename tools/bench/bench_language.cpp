// bench_language: what a language costs: its catalogue loaded from the
// game's resources, and a whole switch (the catalogue and Qt's own words
// installed, the locale set) with no window open and with the main window
// open, where every widget is told and says its words again.
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_language [rounds]
// Prints the median of `rounds` (101 unless told) of each, in ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/random.h"
#include "game_window/main_window.h"

using namespace bramble;

namespace {

// The median of `rounds` timings of `what`, each after `before`, untimed.
template <typename Before, typename What>
double median(int rounds, Before before, What what)
{
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < rounds; ++i) {
        before();
        clock.start();
        what();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + rounds / 2, ms.end());
    return ms[static_cast<std::size_t>(rounds / 2)];
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = std::max(1, argc > 1 ? QByteArray(argv[1]).toInt() : 101);
    const QString french = QStringLiteral("fr"), english = QStringLiteral("en");
    auto toEnglish = [&] { UseLanguage(english); };

    const double load = median(rounds, [] {}, [] {
        QTranslator catalogue;
        if (!catalogue.load(QStringLiteral(":/i18n/bramblecap_fr.qm")))
            std::abort();
    });
    const double bare = median(rounds, toEnglish, [&] { UseLanguage(french); });

    GameState g;
    Random random(1);
    SystemClock clock;
    MainWindow window(g, random, clock);
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The windows say their words again as Qt tells them, at once; what they
    // then repaint comes with the next frame, as any change does.
    const double shown = median(rounds, [&] { toEnglish(); QCoreApplication::processEvents(); },
                                [&] { UseLanguage(french); QCoreApplication::processEvents(); });
    UseLanguage(english);

    std::printf("catalogue loaded: %.3f ms\n", load);
    std::printf("language switched, no window: %.3f ms\n", bare);
    std::printf("language switched, main window open: %.3f ms\n", shown);
    return 0;
}
