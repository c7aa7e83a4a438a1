#include "app/game_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "menus/title_menu.h"
#include "window/main_window.h"
#include "window/fonts.h"
#include "window/message_box.h"

namespace bramble {

bool ScreenTooSmall(int widthPixels, int heightPixels) { return widthPixels < 800 || heightPixels < 600; }

GameApp::GameApp() : random_(0) {}

GameApp::~GameApp()
{
    delete main_.data();
    delete title_.data();
}

void GameApp::start()
{
    title_ = new TitleMenu(state_, clock_, random_);
    connect(title_, &TitleMenu::newGameStarted, this, &GameApp::openMainWindow);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        if (ScreenTooSmall(size.width(), size.height()))
            AskBox(nullptr,
                   QStringLiteral("This would run better in a larger screen resolution.\n"
                                  "It was made for 800x600 or greater."),
                   AppTitle(), Buttons::Ok);
    }
    state_.CurrentPart = 0;
    CentreOnScreen(title_);
    title_->show();
}

void GameApp::openMainWindow()
{
    if (title_) {
        title_->hide();
        title_->deleteLater();
    }
    main_ = new MainWindow(state_, random_);
    CentreOnScreen(main_);  // where it goes when the player restores it
    main_->showMaximized();
}

}  // namespace bramble
