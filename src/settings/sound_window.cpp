#include "settings/sound_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "drawing/comfort.h"
#include "drawing/scale.h"
#include "keys/player_actions.h"
#include "panels/caption_bar.h"
#include "panels/held_inside.h"
#include "settings/settings_window.h"

namespace bramble {

SoundWindow::SoundWindow(Preferences& preferences, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), preferences_(preferences)
{
    setObjectName(QStringLiteral("sound"));
    SetWindowScale(this, WindowScale(parent));
    auto* layout = new QVBoxLayout(this);
    // Reached through a pointer of its own, as in the settings window.
    Preferences* const choices = &preferences_;
    auto tick = [this](auto set) {
        auto* box = new QCheckBox(this);
        GrowWithText(box);
        connect(box, &QCheckBox::toggled, this, set);
        return box;
    };
    // Each sound on a row: its box, then its volume with a button either
    // side, as the reading rate has; in columns, so that the buttons stand
    // under each other whatever the words and the figures between them.
    auto* rows = new QGridLayout;
    rows->setColumnStretch(0, 1);
    layout->addLayout(rows);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto which = static_cast<Preferences::Sound>(i);
        Row& row = rows_[i];
        row.on = tick([choices, which](bool on) { choices->setSoundOn(which, on); });
        row.quieter = new QPushButton(this);
        row.louder = new QPushButton(this);
        row.volume = new QLabel(this);
        row.volume->setAlignment(Qt::AlignCenter);
        for (QPushButton* b : {row.quieter, row.louder}) {
            // Enter presses the button that has the focus, as a click would.
            b->setAutoDefault(true);
            const int step = b == row.quieter ? -kVolumeStep : kVolumeStep;
            connect(b, &QPushButton::clicked, this, [choices, which, step] { choices->setVolume(which, choices->volume(which) + step); });
        }
        const int at = static_cast<int>(i);
        rows->addWidget(row.on, at, 0);
        rows->addWidget(row.quieter, at, 1);
        rows->addWidget(row.volume, at, 2);
        rows->addWidget(row.louder, at, 3);
    }
    mono_ = tick([choices](bool on) { choices->setMono(on); });
    muted_ = tick([choices](bool on) { choices->setMuted(on); });
    captions_ = tick([choices](bool on) { choices->setCaptions(on); });
    // As wide as its words: a click anywhere on it, the pad's in its
    // middle too, ticks it.
    for (QCheckBox* box : {mono_, muted_, captions_})
        layout->addWidget(box, 0, Qt::AlignLeft);
    close_ = new QPushButton(this);
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close_, 0, Qt::AlignRight);

    connect(&preferences_, &Preferences::changed, this, [this](Preferences::Choice which) {
        showChoices();
        if (which == Preferences::Choice::TextSize)
            sizeText();
    });
    retranslate();
    sizeText();
    rows_[0].on->setFocus();
    if (HoldInside(this, HeldAs::Modal))
        DrawnCaption(this, true, WindowScale(parent));
}

void SoundWindow::retranslate()
{
    //: The title of the settings' window of the sound.
    setWindowTitle(tr("Sound"));
    //: A box to tick in the sound's settings: the game's music on or off.
    rows_[0].on->setText(tr("Music"));
    //: A box to tick in the sound's settings: the sounds of what the player and the story do, on or off.
    rows_[1].on->setText(tr("Sound effects"));
    //: A box to tick in the sound's settings: reading aloud (F2) heard or silent.
    rows_[2].on->setText(tr("Speech"));
    for (Row& row : rows_) {
        //: A button in the sound's settings, left of a sound's volume.
        row.quieter->setText(tr("Quieter"));
        //: A button in the sound's settings, right of a sound's volume.
        row.louder->setText(tr("Louder"));
        // Three of each: a reader hears which sound each is for.
        //: A screen reader's name for the button that makes a sound softer. %1 is the sound ("Music").
        row.quieter->setAccessibleName(tr("%1: quieter").arg(row.on->text()));
        //: A screen reader's name for the button that makes a sound louder. %1 is the sound ("Music").
        row.louder->setAccessibleName(tr("%1: louder").arg(row.on->text()));
    }
    //: A box to tick in the sound's settings: both ears hear every sound, for a player who hears on one side.
    mono_->setText(tr("Mono: the same sound in both ears"));
    //: A box to tick in the sound's settings; as M.
    muted_->setText(tr("Every sound off"));
    //: A box to tick in the sound's settings: what a sound tells shows in words over the talk box.
    captions_->setText(tr("Captions: what a sound tells, in words"));
    //: The sound's settings' button that puts them away.
    close_->setText(tr("Close"));
    showChoices();
}

void SoundWindow::showChoices()
{
    using S = Preferences::Sound;
    const std::pair<QCheckBox*, bool> boxes[] = {
        {rows_[0].on, preferences_.soundOn(S::Music)}, {rows_[1].on, preferences_.soundOn(S::Effects)},
        {rows_[2].on, preferences_.soundOn(S::Speech)}, {mono_, preferences_.mono()},
        {muted_, preferences_.muted()},                 {captions_, preferences_.captions()},
    };
    for (auto [box, on] : boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int volume = preferences_.volume(static_cast<S>(i));
        //: The sound's settings, between Quieter and Louder. %1 is the volume in percent ("70").
        rows_[i].volume->setText(tr("Volume %1 %").arg(volume));
        rows_[i].quieter->setEnabled(volume > 0);
        rows_[i].louder->setEnabled(volume < Preferences::kMostVolume);
    }
}

void SoundWindow::sizeText()
{
    setFont(WindowScale(this).font(kSettingsPoints * preferences_.textScale()));
    layout()->activate();
    adjustSize();
}

void SoundWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (layout()) {
            layout()->activate();
            adjustSize();
        }
    }
    QDialog::changeEvent(event);
}

void SoundWindow::keyPressEvent(QKeyEvent* event)
{
    // The mute key ticks its box here, as it would in the game behind; the
    // settings' own key puts the window away.
    ActionBindings bindings;
    bindings.takeOwnKeys(preferences_.ownKeys());
    const std::optional<PlayerAction> action = bindings.forKey(event->keyCombination());
    if (action == PlayerAction::Mute) {
        muted_->click();
        return;
    }
    if (action == PlayerAction::Settings) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace bramble
