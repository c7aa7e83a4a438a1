#pragma once

#include <QList>
#include <QObject>

#include "keys/player_actions.h"

class QShortcut;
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
    // The player's own keys from now on.
    void setBindings(const ActionBindings& bindings);

signals:
    // `down` false: a held action let go.
    void acted(bramble::PlayerAction action, bool down);
    // The keys were changed: whatever names them says them again.
    void rebound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    ActionBindings bindings_;
    QList<QShortcut*> quit_;
};

}  // namespace bramble
