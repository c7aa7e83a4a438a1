#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "scenes/startup_scene.h"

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

}  // namespace bramble
