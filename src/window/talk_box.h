#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

#include "core/game_state.h"
#include "window/picture_button.h"
#include "window/scale.h"

namespace bramble {

// The two talk lines at the bottom of the main window: each a speaker's name
// in its colour, then what is said, wrapped and cut to the line's height.
class TalkBox : public QWidget {
    Q_OBJECT
public:
    explicit TalkBox(QWidget* parent = nullptr);

    void say(int slot, const QString& text, const QString& name, Bgr colour);
    void setMarkerVisible(bool visible);
    // The game's scale: the lines' places and faces, and the marker's size.
    void setScale(Scale scale);
    // The box's height at its scale.
    int boxHeight() const;

    QLabel* nameLabel(int slot) const { return names_[slot & 1]; }
    QLabel* speechLabel(int slot) const { return speech_[slot & 1]; }
    PictureButton* marker() const { return marker_; }
    Bgr colour(int slot) const { return colours_[slot & 1]; }

signals:
    void continueClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Both lines and the marker again, for a new width or scale.
    void relayLines();

    std::array<QLabel*, 2> names_{};
    std::array<QLabel*, 2> speech_{};
    std::array<Bgr, 2> colours_{};
    PictureButton* marker_ = nullptr;
    Scale scale_;
};

}  // namespace bramble
