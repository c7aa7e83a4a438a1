// window_probe: shows one window of the game on the real clock and keeps it
// up until the process is stopped, for tools/bench/run_all.sh to measure.
//   window_probe title|intro|about|main|main-pad
// main-pad: the main window with a pad connected (SDL's virtual one).

#include <QApplication>
#include <optional>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "menus/title_menu.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "window/fonts.h"
#include "pad/gamepad.h"
#include "pad/pad_control.h"
#include "virtual_pad.h"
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
    if (what == QLatin1String("about")) {
        AboutBox about;
        about.show();
        return QApplication::exec();
    }
    if (what == QLatin1String("main") || what == QLatin1String("main-pad")) {
        state[Item::Needle] = kCarried;  // a game under way: no chapter card
        // The pads looked for as the game does; main-pad plugs one in.
        std::optional<VirtualPad> plugged;
        if (what == QLatin1String("main-pad"))
            plugged.emplace();
        Gamepad pad;
        PadControl control(pad);
        pad.start();
        MainWindow window(state, random, clock);
        if (!window.open())
            return 1;
        window.showMaximized();
        return QApplication::exec();
    }
    return 2;
}
