#pragma once

#include <QLabel>
#include <QTimer>

#include "drawing/scale.h"

namespace bramble {

// A line of words over the talk box, in its face, its colours and its
// black: what a sound told ("[the door creaks open]"), or that the sound
// went off or on. Each shows for a few seconds, a longer one a little
// longer, and reaches a screen reader as an announcement as it comes.
class CaptionLine : public QLabel {
    Q_OBJECT
public:
    // How long a line shows: this, and a little more for each word.
    static constexpr int kShownMs = 3000, kWordMs = 300;

    explicit CaptionLine(QWidget* parent = nullptr);

    // Shows `words` in place of any line before; the window places it.
    void tell(const QString& words);
    void setScale(Scale scale);
    // The line's height at its scale and text size.
    int lineHeight() const;

private:
    QTimer shown_;
    Scale scale_;
};

}  // namespace bramble
