#include "app/game_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "core/language.h"
#include "drawing/comfort.h"
#include "drawing/desktop.h"
#include "drawing/fonts.h"
#include "game_window/main_window.h"
#include "interaction/cues.h"
#include "interaction/saving.h"
#include "menus/load_dialog.h"
#include "menus/title_menu.h"
#include "panels/held_inside.h"
#include "panels/message_box.h"
#include "panels/panel_place.h"
#include "scenes/startup_scene.h"
#include "settings/screen_mode.h"
#include "settings/settings_window.h"
#include "world/catalogue.h"

namespace bramble {

namespace {
// A sound of the world's table heard outside the story: the menus' and
// the credits'.
void Hear(const char* name)
{
    if (const SoundCue* sound = WorldCatalogue().sound(QLatin1String(name)))
        PlaySound(*sound);
}
}  // namespace

bool ScreenTooSmall(int widthPixels, int heightPixels) { return widthPixels < 800 || heightPixels < 600; }

GameApp::GameApp(Clock& clock, const QString& saveDir, const QString& preferencesFile)
    : clock_(clock), random_(0), saveDir_(saveDir), preferences_(preferencesFile)
{
    // In the player's language from the first word: the one they chose,
    // else the desktop's. A language chosen later takes at once, in every
    // window.
    UseLanguage(ChosenLanguage(preferences_.language()));
    connect(&preferences_, &Preferences::changed, this, [this](Preferences::Choice which) {
        if (which == Preferences::Choice::Language)
            UseLanguage(ChosenLanguage(preferences_.language()));
    });
    // Saves killed before their rename left their temporary files; a save
    // only clears its own player's, and a player may never save again.
    RemoveLeftoverSaves(saveDir_);
    // From the splash on, every window comes at the size the player chose.
    SetScalingToFit(preferences_.scaleToFit());
    reading_ = new ReadingAloud(this);
    // Nothing of sound is opened before the first sound the player hears.
    sounds_ = new SoundPlayer(this);
    sounds_->setPreferences(&preferences_);
    // And at the text size, as calm and with the contrast the player chose,
    // each change shown at once.
    FollowComforts(preferences_);
    // Before the game window opens, what follows the choices is here: the
    // scale to fit for every window from now on, the keys for the title.
    connect(&preferences_, &Preferences::changed, this, [this](Preferences::Choice which) {
        if (main_)
            return;  // the game window follows them itself
        if (which == Preferences::Choice::ScaleToFit) {
            SetScalingToFit(preferences_.scaleToFit());
            if (title_ && !title_->isHidden()) {
                title_->rescale();
                CentreOnScreen(title_);
            }
        }
        if (which == Preferences::Choice::Keys && title_)
            title_->setBindings(bindings());
    });
}

ActionBindings GameApp::bindings() const
{
    ActionBindings own;
    own.takeOwnKeys(preferences_.ownKeys());
    return own;
}

GameApp::~GameApp()
{
    delete about_.data();
    delete main_.data();
    delete intro_.data();
    delete title_.data();
    // Reading aloud follows the choices and ends its voice's thread: both
    // before the choices go with the members, not after, as a child would.
    delete reading_;
    delete sounds_;
    // The choices were this game's: a game made after it starts from its own.
    SetComforts(Comfort());
}

void GameApp::start()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        if (ScreenTooSmall(size.width(), size.height()))
            //: A box at the start, before the splash, on a screen smaller
            //: than 800 x 600 pixels. The line break stays.
            AskBox(nullptr,
                   tr("This would run better in a larger screen resolution.\n\r"
                      "It was made for 800x600 or greater."),
                   AppTitle(), Buttons::Ok);
    }
    // The engine starts on its own thread: the splash does not wait for it.
    reading_->setPreferences(&preferences_);
    state_.CurrentPart = kSplash;
    QTimer::singleShot(kPadStartMs, &pad_, [this] { pad_.start(); });
    {
        // The menu is built behind the splash once its first picture is on
        // the screen: nothing but the splash stands between the start and
        // that picture, and Esc finds the menu ready to show.
        StartupScene splash(clock_, random_);
        connect(&splash, &StartupScene::firstPictureShown, this, &GameApp::makeTitle, Qt::SingleShotConnection);
        splash.play(kSplash);
    }
    makeTitle();  // the splash went before its first picture
    title_->show();
    // The theme starts once the menu has the keys: the first sound opens
    // the device, which holds the game up for a moment, and a key pressed
    // meanwhile must find the menu already active.
    auto theme = std::make_shared<QMetaObject::Connection>();
    auto playTheme = [this, theme] {
        if (!title_ || !title_->isActiveWindow())
            return;
        disconnect(*theme);
        Hear("title");
    };
    *theme = connect(qApp, &QGuiApplication::focusWindowChanged, this, playTheme, Qt::QueuedConnection);
    playTheme();
}

void GameApp::makeTitle()
{
    if (title_)
        return;
    title_ = new TitleMenu(state_, clock_, random_);
    // Queued: the title menu that asked must be off the stack before it goes.
    connect(title_, &TitleMenu::newGameStarted, this, &GameApp::startIntro, Qt::QueuedConnection);
    connect(title_, &TitleMenu::loadGameRequested, this, &GameApp::loadGame);
    connect(title_, &TitleMenu::settingsRequested, this, &GameApp::openSettings);
    // A word of the menu chosen is heard as a verb of the side bar is.
    for (auto chosen : {&TitleMenu::newGameStarted, &TitleMenu::loadGameRequested, &TitleMenu::settingsRequested})
        connect(title_, chosen, this, [] { Hear(cue::kClick); });
    title_->setBindings(bindings());
    title_->setPadPlugged(pad_.connected() > 0);
    connect(&pad_, &Gamepad::plugged, title_, [this](int count) { title_->setPadPlugged(count > 0); });
    // Its window made on the display too, unmapped: Esc only maps it.
    PutOnStage(title_);
}

void GameApp::startIntro()
{
    if (title_) {
        title_->hide();
        title_->deleteLater();
    }
    intro_ = new IntroScene(state_.PlayerName, state_.PlayerGender);
    // The title's theme dips under the dream, however the dream ends.
    HoldMusic(true);
    connect(intro_, &QObject::destroyed, this, [] { HoldMusic(false); });
    // Queued like the menu's: the dream's last tick is still on the stack.
    connect(intro_, &IntroScene::finished, this, [this] {
        intro_->deleteLater();
        QMetaObject::invokeMethod(this, &GameApp::openMainWindow, Qt::QueuedConnection);
    });
    intro_->start();
}

void GameApp::loadGame()
{
    if (!title_)
        return;
    // Opened and answered by its signal, as New Game is: no loop of its own
    // that the menu could be taken from under. Closed without a save, the
    // title menu goes on as it was.
    auto* dialog = new LoadDialog(saveDir_, title_);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (!dialog->loaded())
            return;
        static_cast<StoryState&>(state_) = *dialog->loaded();
        if (title_)
            title_->leave();
        // Queued: the game opens on its chapter card, a loop of its own,
        // which must not run while the dialog's key is still on the stack.
        QMetaObject::invokeMethod(this, &GameApp::openMainWindow, Qt::QueuedConnection);
    });
    dialog->show();
}

void GameApp::openMainWindow()
{
    if (title_) {
        title_->hide();
        title_->deleteLater();
    }
    main_ = new MainWindow(state_, random_, clock_);
    main_->setSaveDirectory(saveDir_);
    main_->stage().setCardMaker(MakeCard);
    main_->setPreferences(&preferences_);
    connect(main_, &MainWindow::closed, this, &GameApp::showAbout);
    CentreOnScreen(main_);  // where it goes when the player restores it
    // Once the card of a new game has been dismissed.
    connect(main_, &MainWindow::opened, main_, [this] { main_->screenMode()->showFillingScreen(); });
    main_->open();
}

void GameApp::openSettings()
{
    if (!title_ || title_->findChild<SettingsWindow*>())
        return;
    auto* settings = new SettingsWindow(preferences_, title_);
    settings->setAttribute(Qt::WA_DeleteOnClose);
    settings->setWindowModality(Qt::ApplicationModal);
    // Beside the title's words, not over them (held inside the title's
    // window, it lies over its middle as every box there does).
    if (settings->isWindow() && PlacesOwnWindows()) {
        const QRect menu = title_->frameGeometry();
        const QScreen* screen = title_->screen();
        const QRect room = screen ? screen->availableGeometry() : menu;
        // The frame a window manager adds, roughly: kept apart by it too.
        settings->move(BesidePlace(menu, settings->size() + QSize(8, 32), room, 16));
    }
    settings->show();
}

void GameApp::showAbout()
{
    if (main_)
        main_->deleteLater();
    about_ = new AboutBox;  // closing it ends the program
    // The credits have the title's theme.
    Hear("title");
    about_->show();
}

}  // namespace bramble
