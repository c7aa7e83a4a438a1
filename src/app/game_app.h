#pragma once

#include <QObject>
#include <QPointer>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "game_window/main_window.h"
#include "menus/title_menu.h"
#include "pad/gamepad.h"
#include "pad/pad_control.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "settings/preferences.h"
#include "sound/sound_player.h"
#include "speech/reading_aloud.h"

namespace bramble {

// Owns the one game of this run and walks it through its windows: the
// opening splash, the title menu, the new-game dialog and the dream, or the
// load dialog; the main window; the closing credits.
class GameApp : public QObject {
    Q_OBJECT
public:
    // Saves are kept in saveDir; the player's choices in the preferences'
    // file (none: nothing is kept).
    GameApp(Clock& clock, const QString& saveDir, const QString& preferencesFile = QString());
    ~GameApp() override;

    void start();

    TitleMenu* titleMenu() const { return title_; }
    MainWindow* mainWindow() const { return main_; }
    GameState& state() { return state_; }
    // The player's kept choices; a change takes effect at once.
    Preferences& preferences() { return preferences_; }

    IntroScene* intro() const { return intro_; }
    AboutBox* aboutBox() const { return about_; }
    Gamepad& gamepad() { return pad_; }
    PadControl& padControl() { return padControl_; }
    ReadingAloud* reading() const { return reading_; }
    SoundPlayer* sounds() const { return sounds_; }

    // The pads are looked for this long after the start, once the splash
    // is on the screen: SDL's start stays off the way to the first frame.
    static constexpr int kPadStartMs = 250;

private:
    // The title menu, made and placed but not shown.
    void makeTitle();
    void startIntro();
    void loadGame();
    void openMainWindow();
    void showAbout();
    // The settings over the title menu.
    void openSettings();
    // The keys as the player has them.
    ActionBindings bindings() const;

    GameState state_;
    Clock& clock_;
    Random random_;
    QPointer<TitleMenu> title_;
    QPointer<MainWindow> main_;
    QPointer<IntroScene> intro_;
    QPointer<AboutBox> about_;
    QString saveDir_;
    Gamepad pad_{clock_};
    PadControl padControl_{pad_};
    Preferences preferences_;
    // Reads aloud from the title menu to the credits, where the player left
    // it on.
    ReadingAloud* reading_ = nullptr;
    SoundPlayer* sounds_ = nullptr;
};

// The screen the game was made for; smaller ones get a warning.
bool ScreenTooSmall(int widthPixels, int heightPixels);

}  // namespace bramble
