#pragma once

#include <QObject>

#include "window/player_actions.h"

class QWidget;

namespace bramble {

// The game window's keys: each key press the window gets, or a panel over
// it hands on, becomes the action it is bound to. A held action lasts from
// its key's press to its release, and its key (Tab) moves no focus.
class ActionKeys : public QObject {
    Q_OBJECT
public:
    explicit ActionKeys(QWidget* window);

    const ActionBindings& bindings() const { return bindings_; }

signals:
    // `down` false: a held action let go.
    void acted(bramble::PlayerAction action, bool down);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActionBindings bindings_;
};

}  // namespace bramble
