/*
 * Turns the key presses and releases that reach the game window into bound player actions, through
 * an event filter on the window. Quit is bound to shortcuts that close the window instead.
 * setBindings rebuilds those shortcuts and emits rebound, and the filter reads the current
 * bindings on each key.
 */
#include "keys/action_keys.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace bramble {

ActionKeys::ActionKeys(QWidget* window) : QObject(window), window_(window)
{
    // Runs the default bindings through setBindings so the Quit shortcuts exist from the start.
    setBindings(bindings_);
    window->installEventFilter(this);
}

void ActionKeys::setBindings(const ActionBindings& bindings)
{
    bindings_ = bindings;
    // Quitting goes through a shortcut, which has the key before the
    // window does: it asks as the close control does.
    qDeleteAll(quit_);
    quit_.clear();
    for (QKeyCombination key : bindings_.keys(PlayerAction::Quit))
        quit_ << new QShortcut(QKeySequence(key), window_, window_, &QWidget::close);
    emit rebound();
}

bool ActionKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool press = event->type() == QEvent::KeyPress;
    const std::optional<PlayerAction> action = bindings_.forKey(key->keyCombination());
    if (!action || *action == PlayerAction::Quit)
        return false;
    const ActionRow& row = RowOf(*action);
    // Held actions report both press and release, skip auto-repeats, and swallow the key so it
    // does nothing else.
    if (row.held) {
        if (!key->isAutoRepeat())
            emit acted(*action, press);
        return true;
    }
    if (!press)
        return false;
    // An auto-repeated press fires again unless its row is marked once.
    if (!(key->isAutoRepeat() && row.once))
        emit acted(*action, true);
    return true;
}

}  // namespace bramble
