#pragma once

#include <QObject>
#include <QPointer>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "menus/title_menu.h"
#include "window/main_window.h"

namespace bramble {

// Owns the one game of this run and walks it through its windows: the
// opening splash, the title menu, the new-game dialog, the main window.
class GameApp : public QObject {
    Q_OBJECT
public:
    explicit GameApp(Clock& clock);
    ~GameApp() override;

    void start();

    TitleMenu* titleMenu() const { return title_; }
    MainWindow* mainWindow() const { return main_; }
    GameState& state() { return state_; }

private:
    void openMainWindow();

    GameState state_;
    Clock& clock_;
    Random random_;
    QPointer<TitleMenu> title_;
    QPointer<MainWindow> main_;
};

// The screen the game was made for; smaller ones get a warning.
bool ScreenTooSmall(int widthPixels, int heightPixels);

}  // namespace bramble
