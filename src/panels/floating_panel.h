#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "drawing/scale.h"

class QKeyEvent;

namespace bramble {

class CaptionBar;

// A small black tool window over the main window, for the comforts that sit
// beside the game (the conversation log, the hint book): it opens without
// taking the keyboard, hands every key on to the game, and Esc puts it away.
// Its caption is its own, so that it can be moved and closed with no window
// manager as under any; where the player leaves it, it opens again.
class FloatingPanel : public QWidget {
    Q_OBJECT
public:
    // The parent is the main window: the panel floats over it and its keys
    // go to it.
    FloatingPanel(const QString& title, QWidget* parent);

    // Where the panel opens while the player has put it nowhere: given its
    // size, a place on the screen, and the size it takes there where that
    // is smaller. Without one, over the top right of the game.
    using Placer = std::function<QRect(QSize)>;
    void setPlacer(Placer placer) { placer_ = std::move(placer); }
    // Where the player put the panel, from the top left of the game, as a
    // last run left it.
    void keepPlace(std::optional<QPoint> offset) { kept_ = offset; }
    std::optional<QPoint> keptPlace() const { return kept_; }
    CaptionBar* caption() const { return caption_; }
    // What the panel shows, a page back (`pages` below 0) or on: the keys
    // reach it only through the game.
    void scrollPage(int pages);

signals:
    // The player has put the panel somewhere: where, from the top left of
    // the game.
    void placeChosen(QPoint offset);

protected:
    // White on black, as the talk box.
    static QPalette inkPalette();
    // Every part made so far passes its keys on; call once the parts stand.
    void passKeysOn();
    // Shows the panel on top, where the player left it or else where the
    // placer says. Where the window system places windows itself
    // (Wayland), it does so.
    void showPlaced();
    // The main window the panel floats over.
    QWidget* game() const { return parentWidget() ? parentWidget()->window() : nullptr; }
    // Takes up the game's scale and the text's size as the panel opens: its
    // faces and size follow them; a size the player gave the panel stays
    // while they do.
    void followGameScale();
    // The body's size for `made` (pixels at the text's made size): grown with
    // the text, as far as the screen holds it.
    QSize grownBody(QSize made) const;
    Scale scale() const { return scale_; }
    // The panel's faces and size at a scale.
    virtual void rescale(Scale scale) = 0;
    // The panel as large as `body` below its caption.
    void setBodySize(QSize body);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Where the panel stands, in the screen's coordinates as Qt has them.
    QPoint placeOnScreen() const;
    // A key pressed or let go anywhere in the panel; true once dealt with.
    bool passOn(QKeyEvent* key);

    Scale scale_;
    double text_ = 1;       // the text size the faces were set at
    CaptionBar* caption_ = nullptr;
    Placer placer_;
    std::optional<QPoint> kept_;
    QPoint placedAt_;       // where the panel was last put, not by the player
    bool held_ = false;     // the player has taken the caption
    QTimer settle_;         // a move the player makes is kept once it stops
};

}  // namespace bramble
