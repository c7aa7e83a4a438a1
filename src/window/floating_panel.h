#pragma once

#include <QWidget>

#include "window/scale.h"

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
    // Takes up the game's scale as the panel opens: its faces and size
    // follow it; a size the player gave the panel stays while the scale
    // does.
    void followGameScale();
    Scale scale() const { return scale_; }
    // The panel's faces and size at a scale.
    virtual void rescale(Scale scale) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key pressed or let go anywhere in the panel; true once dealt with.
    bool passOn(QKeyEvent* key);

    bool placed_ = false;
    Scale scale_;
};

}  // namespace bramble
