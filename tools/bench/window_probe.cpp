// window_probe: shows one window of the game on the real clock and keeps it
// up until the process is stopped, for tools/bench/run_all.sh to measure.
//   window_probe title|intro|about|main|main-pad|main-music|rooms|rooms-fit
// main-pad: the main window with a pad connected (SDL's virtual one).
// main-music: the main window in the bathroom, its music playing through
// the game's player of sounds (every sound on, at its first volume).
// rooms: the main window in room 1, which once shown prints its X window
// ("window <id>") and the screen places of two exits that lead from room 1
// to a neighbour and back ("exit <x> <y>"), for screen_watch to click;
// rooms-fit the same scaled to fit, as F10 leaves it.
// language: the main window with the settings open over it (F9), which
// prints the main window ("window <id>") and the screen places of the
// buttons of two languages ("exit <x> <y>"), for screen_watch to click in
// turn: each click plays on in the other language.
// saves: Load Game over a folder of 100,000 saves, which prints its window,
// the place of its preview ("watch <x> <y> <w> <h>") and the key Down
// ("key ff54") as soon as the list starts filling, and "done" once the
// whole folder is in the list: screen_watch presses Down meanwhile.

#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <optional>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/language.h"
#include "core/random.h"
#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/scale.h"
#include "floor/arrow_box.h"
#include "game_window/main_window.h"
#include "interaction/movement.h"
#include "interaction/saving.h"
#include "menus/load_dialog.h"
#include "menus/title_menu.h"
#include "pad/gamepad.h"
#include "pad/pad_control.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "sound/sound_player.h"
#include "settings/screen_mode.h"
#include "settings/settings_window.h"
#include "virtual_pad.h"
#include "world/room_view.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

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
    if (what == QLatin1String("main") || what == QLatin1String("main-pad") || what == QLatin1String("main-music")) {
        state[Item::Needle] = kCarried;  // a game under way: no chapter card
        std::optional<SoundPlayer> sounds;
        if (what == QLatin1String("main-music"))
            sounds.emplace();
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
    if (what == QLatin1String("language")) {
        state[Item::Needle] = kCarried;
        // The language follows the choice as the game has it follow.
        Preferences choices{QString()};
        UseLanguage(QStringLiteral("en"));
        QObject::connect(&choices, &Preferences::changed, [&](Preferences::Choice which) {
            if (which == Preferences::Choice::Language)
                UseLanguage(ChosenLanguage(choices.language()));
        });
        MainWindow window(state, random, clock);
        window.setPreferences(&choices);
        if (!window.open())
            return 1;
        window.screenMode()->showFillingScreen();
        QTimer shown;
        QObject::connect(&shown, &QTimer::timeout, &window, [&] {
            if (!window.windowHandle() || !window.windowHandle()->isExposed())
                return;
            if (!window.settings()) {
                QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
                QCoreApplication::sendEvent(&window, &f9);
                return;
            }
            SettingsWindow* settings = window.settings();
            if (!settings->windowHandle() || !settings->windowHandle()->isExposed())
                return;
            shown.stop();
            std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));
            for (std::size_t k : {std::size_t(1), std::size_t(2)}) {
                const QPushButton* button = settings->languages().at(k);
                const QPoint at = button->mapToGlobal(button->rect().center());
                std::printf("exit %d %d\n", at.x(), at.y());
            }
            std::fflush(stdout);
        });
        shown.start(50);
        return QApplication::exec();
    }
    if (what == QLatin1String("saves")) {
        QTemporaryDir dir;
        StoryState story;
        story.SelectedItem = -1;
        const QByteArray bytes = EncodeSave(story);
        for (int i = 0; i < 100000; ++i) {
            QFile file(dir.filePath(QStringLiteral("Player %1.QSV").arg(i, 6, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return 1;
        }
        LoadDialog dialog(dir.path());
        dialog.show();
        dialog.activateWindow();
        dialog.fileList()->setFocus();
        bool told = false;
        QTimer shown;
        QObject::connect(&shown, &QTimer::timeout, &dialog, [&] {
            if (!told && dialog.windowHandle() && dialog.windowHandle()->isExposed() && dialog.fileList()->count() > 0) {
                told = true;
                const QRect preview(dialog.pictureLabel()->mapTo(&dialog, QPoint(0, 0)), dialog.pictureLabel()->size());
                std::printf("window %llu\nwatch %d %d %d %d\nkey ff54\n",
                            static_cast<unsigned long long>(dialog.winId()), preview.x(), preview.y(),
                            preview.width(), preview.height());
                std::fflush(stdout);
            }
            if (told && !dialog.listing()) {
                shown.stop();
                std::printf("done %d\n", dialog.fileList()->count());
                std::fflush(stdout);
            }
        });
        shown.start(5);
        return QApplication::exec();
    }
    return 2;
}
