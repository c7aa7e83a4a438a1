// screenshots: draws the README's pictures of the game's comforts, offscreen.
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots DIR
// writes DIR/hotspot_reveal.png: the frog meadow with Tab held, and
// DIR/hint_book.png: the same meadow with the hint book open at its second
// hint, DIR/load_preview.png: the load dialog on a game in Part III, and
// DIR/scale_to_fit_<w>x<h>.png: the mirror room scaled to fit a window of
// 1024 x 768 and of 1280 x 800, as a maximised window would be. The game
// speaks the desktop's language, as it does at start (LANGUAGE=fr: French).

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

#include "core/clock.h"
#include "core/language.h"
#include "core/random.h"
#include "drawing/fonts.h"
#include "drawing/scale.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "game_window/main_window.h"
#include "interaction/inventory.h"
#include "interaction/saving.h"
#include "menus/load_dialog.h"

using namespace bramble;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(GameFont(8));
    UseLanguage(ChosenLanguage(QString()));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    SystemClock clock;
    Random random(3);
    GameState state;
    state.PlayerName = QStringLiteral("Robin");
    for (Item item : {Item::Needle, Item::Thermometer, Item::Matches, Item::Banana})
        state[item] = kCarried;
    state.CurrentRoom = 4;
    state.CurrentAction = kLook;
    MainWindow window(state, random, clock);
    if (!window.open())
        return 1;
    window.resize(1100, 740);
    window.show();
    RefreshInventory(window.session());
    window.act(PlayerAction::Reveal, true);
    QApplication::processEvents();
    if (!window.grab().save(QDir(dir).filePath(QStringLiteral("hotspot_reveal.png"))))
        return 1;
    window.act(PlayerAction::Reveal, false);

    // The book is a window of its own: drawn where it floats over the game.
    for (int press = 0; press < 3; ++press)
        window.hints()->ask();
    QApplication::processEvents();
    QPixmap shot = window.grab();
    QPainter paint(&shot);
    paint.drawPixmap(window.hints()->book()->pos() - window.mapToGlobal(QPoint(0, 0)), window.hints()->book()->grab());
    paint.end();
    if (!shot.save(QDir(dir).filePath(QStringLiteral("hint_book.png"))))
        return 1;

    // Two players' saves: one just begun, one in the gnome garden in Part III.
    QTemporaryDir saves;
    StoryState begun;
    begun.PlayerName = QStringLiteral("Ada");
    begun[Item::Needle] = kCarried;
    begun.CurrentRoom = 1;
    begun.CurrentPart = kPartOne;
    StoryState late = begun;
    late.PlayerName = QStringLiteral("Robin");
    late.Progress = {1, 1, 1, 2, 2, 2, 2, 1, 2, 2, 0, 0, 0, 2, 1, 0};
    late.ScarecrowTorn = 1;
    late.CurrentPart = kPartThree;
    late.CurrentRoom = 2;
    late.GnomeCode = QStringLiteral("322155");
    QString why;
    if (!saves.isValid() || !WriteSaveFile(saves.path(), begun, &why) || !WriteSaveFile(saves.path(), late, &why))
        return 1;
    LoadDialog load(saves.path());
    load.show();
    while (load.listing())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    load.fileList()->setCurrentRow(1);
    QApplication::processEvents();
    if (!load.grab().save(QDir(dir).filePath(QStringLiteral("load_preview.png"))))
        return 1;

    window.hints()->book()->hide();
    SetScalingToFit(true);
    LoadRoom(window.session(), 7);
    for (QSize size : {QSize(1024, 768), QSize(1280, 800)}) {
        window.resize(size);
        QApplication::processEvents();
        const QString name = QStringLiteral("scale_to_fit_%1x%2.png").arg(size.width()).arg(size.height());
        if (!window.grab().save(QDir(dir).filePath(name)))
            return 1;
    }
    return 0;
}
