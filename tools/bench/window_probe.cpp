// window_probe: shows one window of the game on the real clock and keeps it
// up until the process is stopped, for tools/bench/run_all.sh to measure.
//   window_probe title|intro|about|main|main-pad|rooms|rooms-fit
// main-pad: the main window with a pad connected (SDL's virtual one).
// rooms: the main window in room 1, which once shown prints its X window
// ("window <id>") and the screen places of two exits that lead from room 1
// to a neighbour and back ("exit <x> <y>"), for screen_watch to click;
// rooms-fit the same scaled to fit, as F10 leaves it.

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <optional>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "menus/title_menu.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "window/comfort.h"
#include "window/fonts.h"
#include "pad/gamepad.h"
#include "pad/pad_control.h"
#include "interaction/movement.h"
#include "window/arrow_box.h"
#include "window/scale.h"
#include "world/room_view.h"
#include "virtual_pad.h"
#include "window/main_window.h"
#include "window/screen_mode.h"

using namespace bramble;

namespace {

// A place on arrow `index` that takes its exit: on its outer half, by the
// rule of its own index.
QPoint OnExit(const ArrowBox& box, int index)
{
    const ArrowButton* arrow = box.arrow(index);
    const double fx[4] = {0.25, 0.2, 0.8, 0.8}, fy[4] = {0.25, 0.8, 0.2, 0.8};
    return arrow->mapToGlobal(QPoint(int(arrow->width() * fx[index]), int(arrow->height() * fy[index])));
}

// The exits from `room` to a neighbour and back, as arrow indexes.
std::pair<int, int> ExitsThereAndBack(const GameState& state, int room)
{
    for (int there = 0; there < 4; ++there) {
        const int to = VisibleArrows(state, room)[std::size_t(there)] ? ExitTarget(state, room, there) : -1;
        for (int back = 0; to >= 0 && back < 4; ++back)
            if (VisibleArrows(state, to)[std::size_t(back)] && ExitTarget(state, to, back) == room)
                return {there, back};
    }
    return {-1, -1};
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(GameFont(8));
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // "calm" after the window: shown as with calm screens chosen.
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("calm"))
        SetComforts({1, true, false});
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
        Gamepad pad(clock);
        PadControl control(pad);
        pad.start();
        MainWindow window(state, random, clock);
        if (!window.open())
            return 1;
        window.screenMode()->showFillingScreen();  // as the game shows it
        return QApplication::exec();
    }
    if (what == QLatin1String("rooms") || what == QLatin1String("rooms-fit")) {
        SetScalingToFit(what == QLatin1String("rooms-fit"));
        state[Item::Needle] = kCarried;
        state.CurrentRoom = 1;
        const auto [there, back] = ExitsThereAndBack(state, state.CurrentRoom);
        MainWindow window(state, random, clock);
        if (there < 0 || !window.open())
            return 1;
        window.screenMode()->showFillingScreen();  // as the game shows it
        QTimer shown;
        QObject::connect(&shown, &QTimer::timeout, &window, [&] {
            if (!window.windowHandle() || !window.windowHandle()->isExposed())
                return;
            shown.stop();
            std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));
            for (int arrow : {there, back}) {
                const QPoint at = OnExit(*window.arrowBox(), arrow);
                std::printf("exit %d %d\n", at.x(), at.y());
            }
            std::fflush(stdout);
        });
        shown.start(50);
        return QApplication::exec();
    }
    return 2;
}
