#pragma once

#include <QWidget>
#include <functional>

namespace bramble {

class Clock;
class Random;

// A chapter card over the whole screen, as the main window plays one when
// the story opens a chapter. The cards are drawn among the scenes, which
// build on the window's parts; the main window knows a card by this face
// alone, and the app hands it the scenes' maker.
class CardView : public QWidget {
public:
    using QWidget::QWidget;
    // Plays the card of chapter `part` to its end: true when the player
    // dismissed it, false when abandon() ended it (or the window went).
    virtual bool play(int part) = 0;
    // Starts the card of chapter `part` and returns at once; `ended` is
    // told when it ends, whether the player dismissed it.
    virtual void start(int part) = 0;
    std::function<void(bool dismissed)> ended;
    // Ends a card that plays without the player's word; the game is going
    // away. Does nothing when no card plays.
    virtual void abandon() = 0;
};

using CardMaker = std::function<CardView*(Clock& clock, Random& random)>;

}  // namespace bramble
