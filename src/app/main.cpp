#include <QApplication>
#include <QGuiApplication>

#include "app/game_app.h"
#include "core/save_file.h"
#include "window/fonts.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bramblecap"));
    // Desktops find the menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bramblecap.bramblecap"));
    // The windows end the program themselves (the title's close control, its
    // Quit, the main window's quit prompt); handing over between them leaves
    // moments with no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(bramble::GameFont(8));
    bramble::SystemClock clock;
    bramble::GameApp game(clock, bramble::SaveDirectory());
    game.start();
    return QApplication::exec();
}
