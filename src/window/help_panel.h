#pragma once

#include <QLabel>

#include "window/scale.h"

namespace bramble {

class ActionBindings;

// F1's help over the floor: the keys and the pad's buttons as they are
// bound, each with its line from the table of the player's actions.
class HelpPanel : public QLabel {
    Q_OBJECT
public:
    HelpPanel(const ActionBindings& bindings, QWidget* parent);

    // Says the keys as they are bound now.
    void tell(const ActionBindings& bindings);

    void toggle();
    // Lays it out at `scale` in the middle of `area`, if it shows.
    void place(const Scale& scale, QRect area);
};

}  // namespace bramble
