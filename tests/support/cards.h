#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "scenes/startup_scene.h"
#include "window/main_window.h"
#include "window/talk_box.h"

namespace bramble {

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

// Plays the player who clicks "..." whenever a conversation waits, and
// counts the clicks.
class ContinueClicker : public QObject {
public:
    int clicks = 0;
    explicit ContinueClicker(MainWindow& window) : window_(&window)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (window_ && window_->waiting()) {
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
