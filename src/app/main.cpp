#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/display_check.h"
#include "app/game_app.h"
#include "core/game_data.h"
#include "core/language.h"
#include "drawing/desktop.h"
#include "drawing/fonts.h"
#include "game_window/accessibility.h"
#include "interaction/answers.h"
#include "interaction/cues.h"
#include "interaction/saving.h"
#include "keys/focus_outline.h"
#include "keys/keyboard_focus.h"
#include "keys/one_click.h"
#include "settings/preferences.h"
#include "speech/spoken_lines.h"
#include "story/scene_player.h"
#include "story/story.h"
#include "world/catalogue.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // Past a file-size limit the kernel would kill the game in the middle of
    // a save; ignored, the write fails instead and the player is told.
    std::signal(SIGXFSZ, SIG_IGN);
    // Without its data file the game has no room, picture or word to show,
    // nor the player's language to say so in: it says where it looked, on
    // the terminal and in a box wherever there is a screen to show one.
    QString noData;
    if (!bramble::LoadGameData(&noData)) {
        std::fprintf(stderr, "bramblecap: %s\n", qPrintable(noData));
        if (!bramble::CheckDisplay(argc, argv)) {
            QApplication app(argc, argv);
            const QString platform = QGuiApplication::platformName();
            if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
                QMessageBox::critical(nullptr, QStringLiteral("Bramblecap"), noData);
        }
        return 1;
    }
    // The story's scripts and the world's data are read before any window:
    // a misspelt word in a script, or a scene the data names and no script
    // has, would leave a prop silent or a scene broken halfway, so the game
    // does not start and says where the fault is (a script's file and line).
    if (const QString problem = bramble::StoryProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "bramblecap: story: %s\n", qPrintable(problem));
        return 1;
    }
    QString missing = bramble::MissingScene(bramble::WorldCatalogue(), bramble::StoryAnswers());
    if (missing.isEmpty())
        missing = bramble::MissingCue(bramble::WorldCatalogue());
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "bramblecap: world data: %s\n", qPrintable(missing));
        return 1;
    }
    if (const std::optional<bramble::DisplayFault> fault = bramble::CheckDisplay(argc, argv)) {
        // Told in the player's language: its words need no display.
        QCoreApplication words(argc, argv);
        bramble::UseLanguage(bramble::ChosenLanguage(bramble::Preferences().language()));
        std::fprintf(stderr, "%s\n", qPrintable(bramble::DisplayProblem(*fault)));
        return 1;
    }
    QApplication app(argc, argv);
    // Before the first window: Qt keeps the first face it is given.
    bramble::InstallAccessibility();
    QApplication::setApplicationName(QStringLiteral("bramblecap"));
    // Desktops find the menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.bramblecap.bramblecap"));
    // The windows end the program themselves (the title's close control, its
    // Quit, the main window's quit prompt); handing over between them leaves
    // moments with no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(bramble::GameFont(8));
    bramble::KeepKeyboardWithTheGame(app);
    bramble::ShowTheFocus(app);
    bramble::ShareTheScreensColours(app);
    bramble::IgnoreTheRestOfADoubleClick(app);
    int code = 0;
    {
        bramble::SystemClock clock;
        bramble::GameApp game(clock, bramble::SaveDirectory(), bramble::Preferences::DefaultFile());
        game.start();
        code = QApplication::exec();
    }
    // Every window and thread of the game has ended, but for a speech
    // engine's that would not (SpeechVoice::leftRunning): Qt and the
    // program's statics torn down around it, it would wake into freed locks.
    // On Wayland, Qt's own teardown waits for the thread that reads the
    // compositor, which on a busy machine can wait for good on a read the
    // main thread prepared and never made: the game hung after its credits.
    // The game is over and its files are closed; it leaves here.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (bramble::SpeechVoice::leftRunning() > 0 || wayland) {
        std::fflush(nullptr);
        ::_exit(code);
    }
    return code;
}
