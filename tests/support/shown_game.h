#pragma once

#include <QTest>
#include <functional>

#include "core/random.h"
#include "interaction/inventory.h"
#include "support/fake_clock.h"
#include "support/wait.h"
#include "window/main_window.h"
#include "window/screen_mode.h"

namespace bramble {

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

    // Opens the game and shows its window at `size`, or over the screen as
    // the game itself opens it when `size` is empty. False if either fails.
    bool show(QSize size = QSize(1000, 700))
    {
        if (!window.open())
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
