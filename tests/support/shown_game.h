#pragma once

#include <QTest>
#include <functional>
#include <memory>

#include "core/random.h"
#include "interaction/inventory.h"
#include "support/fake_clock.h"
#include "window/main_window.h"

namespace bramble {

// A game window as a player has it: its state set up by the caller (a game
// under way, so no card plays), opened, shown at `size`, the inventory in
// the side bar.
struct ShownGame {
    GameState state;
    Random random{0};
    FakeClock clock;
    std::unique_ptr<MainWindow> window;
    ShownGame(QSize size, const std::function<void(GameState&)>& setUp)
    {
        state[Item::Needle] = kCarried;
        setUp(state);
        window = std::make_unique<MainWindow>(state, random, clock);
        if (!window->open())
            return;
        window->resize(size);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return;
        RefreshInventory(window->session());
    }
};

}  // namespace bramble
