#include "app/game_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "menus/title_menu.h"
#include "scenes/startup_scene.h"
#include "window/main_window.h"
#include "window/fonts.h"
#include "window/message_box.h"

namespace bramble {

bool ScreenTooSmall(int widthPixels, int heightPixels) { return widthPixels < 800 || heightPixels < 600; }

GameApp::GameApp(Clock& clock) : clock_(clock), random_(0) {}

GameApp::~GameApp()
{
    delete main_.data();
    delete title_.data();
}

void GameApp::start()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        if (ScreenTooSmall(size.width(), size.height()))
            AskBox(nullptr,
                   QStringLiteral("This would run better in a larger screen resolution.\n"
                                  "It was made for 800x600 or greater."),
                   AppTitle(), Buttons::Ok);
    }
    state_.CurrentPart = kSplash;
    {
        StartupScene splash(clock_, random_);
        splash.play(kSplash);
    }
    // The menu is built once the splash has gone, so nothing but the splash
    // stands between the start and its first frame; it has its first tick
    // before it shows all the same.
    title_ = new TitleMenu(state_, clock_, random_);
    // Queued: the game opens on its chapter card, a loop of its own, which
    // must not run while the title menu that asked is still on the stack.
    connect(title_, &TitleMenu::newGameStarted, this, &GameApp::openMainWindow, Qt::QueuedConnection);
    CentreOnScreen(title_);
    title_->show();
}

void GameApp::openMainWindow()
{
    if (title_) {
        title_->hide();
        title_->deleteLater();
    }
    main_ = new MainWindow(state_, random_, clock_);
    CentreOnScreen(main_);  // where it goes when the player restores it
    if (main_->open())
        main_->showMaximized();
}

}  // namespace bramble
