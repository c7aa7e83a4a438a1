#pragma once

#include <QLabel>

#include "drawing/scale.h"
#include "keys/player_actions.h"

class QPushButton;

namespace bramble {

// F1's help over the floor: the keys and the pad's buttons as they are
// bound, each with its line from the table of the player's actions. Under
// them, buttons for what has a key but no button of its own, so that a pad
// or a mouse reaches it too: the settings and the log.
class HelpPanel : public QLabel {
    Q_OBJECT
public:
    HelpPanel(const ActionBindings& bindings, QWidget* parent);

    // Says the keys as they are bound now.
    void tell(const ActionBindings& bindings);
    // Says them again in the player's language.
    void retranslate();

    void toggle();
    // Lays it out at `scale` in the middle of `area`, if it shows; where it
    // does not fit there, in the middle of its window, never past its top.
    void place(const Scale& scale, QRect area);

    QPushButton* settingsButton() const { return buttons_[0]; }
    QPushButton* logButton() const { return buttons_[1]; }

signals:
    // One of its buttons asks for its action.
    void asked(bramble::PlayerAction action);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Lays it out to fit `area`, its words as large as fit; false where
    // even the smallest do not.
    bool fitIn(const Scale& scale, QRect area);

    ActionBindings bindings_;
    QPushButton* buttons_[2] = {};
};

}  // namespace bramble
