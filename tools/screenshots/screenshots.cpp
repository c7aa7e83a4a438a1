// screenshots: draws the README's pictures of the game's comforts, offscreen.
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots DIR
// writes DIR/hotspot_reveal.png: the frog meadow with Tab held.

#include <QApplication>
#include <QDir>

#include "core/clock.h"
#include "core/random.h"
#include "interaction/inventory.h"
#include "window/fonts.h"
#include "window/main_window.h"

using namespace bramble;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(GameFont(8));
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
    window.setRevealing(true);
    QApplication::processEvents();
    return window.grab().save(QDir(dir).filePath(QStringLiteral("hotspot_reveal.png"))) ? 0 : 1;
}
