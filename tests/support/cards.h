#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "game_window/main_window.h"
#include "game_window/talk_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"

namespace bramble {

// The splash or a chapter card playing on the screen, if one is.
inline StartupScene* ScenePlaying()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* scene = qobject_cast<StartupScene*>(w); scene && scene->playing() && scene->isVisible())
            return scene;
    return nullptr;
}

// Chapter cards for a main window a test makes itself, as the app gives them.
inline void PlaysCards(MainWindow& window) { window.stage().setCardMaker(MakeCard); }

// Plays the player who double-clicks every splash and chapter card away as
// soon as it shows, for tests that walk through them. Lives as long as the
// returned object.
class CardDismisser : public QObject {
public:
    int dismissed = 0;
    CardDismisser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* scene = qobject_cast<StartupScene*>(w);
                if (scene && scene->isVisible()) {
                    QTest::mouseDClick(scene, Qt::LeftButton, {}, scene->rect().center());
                    ++dismissed;
                }
            }
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

// Plays the player who sits through the dream in no time: it ticks every
// intro that shows until it ends.
class IntroSkipper : public QObject {
public:
    int skipped = 0;
    IntroSkipper()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                QPointer<IntroScene> intro = qobject_cast<IntroScene*>(w);
                if (!intro || !intro->running())
                    continue;
                ++skipped;
                for (int i = 0; i < 4000 && intro && intro->running(); ++i)
                    intro->tick();
            }
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

// Plays the player who clicks "..." whenever a conversation waits, and
// counts the clicks.
class ContinueClicker : public QObject {
public:
    int clicks = 0;
    explicit ContinueClicker(MainWindow& window) : window_(&window)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (window_ && window_->stage().waiting()) {
                QTest::mouseClick(window_->talkBox()->marker(), Qt::LeftButton);
                ++clicks;
            }
        });
        timer_.start(5);
    }

private:
    QPointer<MainWindow> window_;
    QTimer timer_;
};

}  // namespace bramble
