#include <QApplication>
#include <QGuiApplication>

#include "app/display_check.h"
#include "app/game_app.h"
#include "interaction/saving.h"
#include "window/fonts.h"
#include "window/keyboard_focus.h"
#include "window/one_click.h"

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Past a file-size limit the kernel would kill the game in the middle of
    // a save; ignored, the write fails instead and the player is told.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const QString problem = bramble::DisplayProblem(argc, argv); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bramblecap"));
    // Desktops find the menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bramblecap.bramblecap"));
    // The windows end the program themselves (the title's close control, its
    // Quit, the main window's quit prompt); handing over between them leaves
    // moments with no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(bramble::GameFont(8));
    bramble::KeepKeyboardWithTheGame(app);
    bramble::IgnoreTheRestOfADoubleClick(app);
    bramble::SystemClock clock;
    bramble::GameApp game(clock, bramble::SaveDirectory(), bramble::Preferences::DefaultFile());
    game.start();
    return QApplication::exec();
}
