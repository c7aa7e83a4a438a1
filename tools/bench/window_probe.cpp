// window_probe: shows one window of the game on the real clock and keeps it
// up until the process is stopped, for tools/bench/run_all.sh to measure.
//   window_probe title|intro|main

#include <QApplication>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "menus/title_menu.h"
#include "scenes/intro_scene.h"
#include "window/fonts.h"
#include "window/main_window.h"

using namespace bramble;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(GameFont(8));
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    SystemClock clock;
    Random random(0);
    GameState state;
    state.PlayerName = QStringLiteral("Bench");
    if (what == QLatin1String("title")) {
        TitleMenu title(state, clock, random);
        CentreOnScreen(&title);
        title.show();
        return QApplication::exec();
    }
    if (what == QLatin1String("intro")) {
        IntroScene intro(state.PlayerName, 1);
        intro.start();
        return QApplication::exec();
    }
    if (what == QLatin1String("main")) {
        state[Item::Needle] = kCarried;  // a game under way: no chapter card
        MainWindow window(state, random, clock);
        if (!window.open())
            return 1;
        window.showMaximized();
        return QApplication::exec();
    }
    return 2;
}
