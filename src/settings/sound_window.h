#pragma once

#include <QDialog>
#include <array>

#include "settings/preferences.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace bramble {

// The sound's choices, opened from the settings: music, effects and speech
// each on or off at its volume, mono, every sound off (as M) and captions.
// Each choice is kept the moment it is made and heard at once; the window
// follows the choices too, so M pressed meanwhile shows here.
//
// Everything in it is a box to tick or a button, so the keyboard's Tab and
// the pad's d-pad reach all of it.
class SoundWindow : public QDialog {
    Q_OBJECT
public:
    // A volume goes up and down by this.
    static constexpr int kVolumeStep = 10;

    // A sound's row: its box, then its volume between its two buttons.
    struct Row {
        QCheckBox* on = nullptr;
        QPushButton* quieter = nullptr;
        QLabel* volume = nullptr;
        QPushButton* louder = nullptr;
    };

    SoundWindow(Preferences& preferences, QWidget* parent);

    // Music, effects and speech, by Preferences::Sound.
    const Row& row(Preferences::Sound which) const { return rows_[static_cast<std::size_t>(which)]; }
    QCheckBox* mono() const { return mono_; }
    QCheckBox* muted() const { return muted_; }
    QCheckBox* captions() const { return captions_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Everything shows the preferences as they are now.
    void showChoices();
    void sizeText();

    Preferences& preferences_;
    std::array<Row, 3> rows_{};
    QCheckBox* mono_ = nullptr;
    QCheckBox* muted_ = nullptr;
    QCheckBox* captions_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace bramble
