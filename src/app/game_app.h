#pragma once

#include <QObject>
#include <QPointer>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "menus/title_menu.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "window/main_window.h"

namespace bramble {

// Owns the one game of this run and walks it through its windows: the
// opening splash, the title menu, the new-game dialog and the dream, or the
// load dialog; the main window; the closing credits.
class GameApp : public QObject {
    Q_OBJECT
public:
    // Saves are kept in saveDir.
    GameApp(Clock& clock, const QString& saveDir);
    ~GameApp() override;

    void start();

    TitleMenu* titleMenu() const { return title_; }
    MainWindow* mainWindow() const { return main_; }
    GameState& state() { return state_; }

    IntroScene* intro() const { return intro_; }
    AboutBox* aboutBox() const { return about_; }

private:
    void startIntro();
    void loadGame();
    void openMainWindow();
    void showAbout();

    GameState state_;
    Clock& clock_;
    Random random_;
    QPointer<TitleMenu> title_;
    QPointer<MainWindow> main_;
    QPointer<IntroScene> intro_;
    QPointer<AboutBox> about_;
    QString saveDir_;
};

// The screen the game was made for; smaller ones get a warning.
bool ScreenTooSmall(int widthPixels, int heightPixels);

}  // namespace bramble
