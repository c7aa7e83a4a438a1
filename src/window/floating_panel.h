#pragma once

#include <QWidget>

class QKeyEvent;

namespace bramble {

// A small black tool window over the main window, for the comforts that sit
// beside the game (the conversation log, the hint book): it opens without
// taking the keyboard, hands every key on to the game, and Esc puts it away.
class FloatingPanel : public QWidget {
    Q_OBJECT
public:
    // The parent is the main window: the panel floats over it and its keys
    // go to it.
    FloatingPanel(const QString& title, QWidget* parent);

protected:
    // White on black, as the talk box.
    static QPalette inkPalette();
    // Every part made so far passes its keys on; call once the parts stand.
    void passKeysOn();
    // Shows the panel on top, at `firstPlace` (global) the first time and
    // wherever the player left it after that.
    void showAt(QPoint firstPlace);
    // The main window the panel floats over.
    QWidget* game() const { return parentWidget() ? parentWidget()->window() : nullptr; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key pressed or let go anywhere in the panel; true once dealt with.
    bool passOn(QKeyEvent* key);

    bool placed_ = false;
};

}  // namespace bramble
