#pragma once

#include <QPointer>
#include <QTest>
#include <functional>

#include "core/random.h"
#include "game_window/main_window.h"
#include "interaction/inventory.h"
#include "settings/screen_mode.h"
#include "support/fake_clock.h"
#include "support/wait.h"

namespace bramble {

// Opens the game in `window` as the game does, and waits for its first room,
// which a new game shows once its card has been dismissed (by a test's
// CardDismisser, say). False when the game went away instead, or by the
// deadline.
inline bool OpenWindow(MainWindow& window)
{
    bool opened = false;
    const QMetaObject::Connection told = QObject::connect(&window, &MainWindow::opened, [&opened] { opened = true; });
    window.open();
    const QPointer<MainWindow> alive(&window);
    WaitFor([&] { return opened || !alive || window.session().over; });
    if (alive)
        QObject::disconnect(told);
    return opened;
}

// A game window as a player has it. The game is under way (the needle
// carried, so no card plays) unless the caller takes the needle back.
struct ShownGame {
    GameState state;
    Random random{0};
    FakeClock clock;
    MainWindow window{state, random, clock};

    // Not opened yet: the caller sets the state and the window up, then
    // calls show().
    ShownGame() { state[Item::Needle] = kCarried; }
    // Its state set up by `setUp`, opened, shown at `size`, and the
    // inventory's first tick done, so the side bar shows what is carried.
    ShownGame(QSize size, const std::function<void(GameState&)>& setUp) : ShownGame()
    {
        setUp(state);
        QVERIFY(show(size));
        RefreshInventory(window.session());
    }

    // Waits for the scene a click set going to end, its waits answered by
    // the test meanwhile; false by the deadline.
    bool sceneEnds()
    {
        return WaitFor([this] { return !ScenePlaying(window.session()); });
    }

    // Opens the game and shows its window at `size`, or over the screen as
    // the game itself opens it when `size` is empty. False if either fails.
    bool show(QSize size = QSize(1000, 700))
    {
        if (!OpenWindow(window))
            return false;
        if (size.isEmpty()) {
            window.screenMode()->showFillingScreen();
        } else {
            window.resize(size);
            window.show();
        }
        return Exposed(&window);
    }
};

}  // namespace bramble
