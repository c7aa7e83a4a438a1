#include "settings/settings_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/language.h"
#include "drawing/comfort.h"
#include "drawing/scale.h"
#include "panels/caption_bar.h"
#include "panels/held_inside.h"
#include "panels/panel_place.h"
#include "settings/preferences.h"
#include "settings/sound_window.h"

namespace bramble {

namespace {

QString KeysOf(const ActionBindings& bindings, PlayerAction action)
{
    QStringList names;
    for (QKeyCombination key : bindings.keys(action))
        names << KeyName(key);
    names.removeDuplicates();
    //: The settings window's list of keys: an action with no key.
    return names.isEmpty() ? SettingsWindow::tr("(none)") : names.join(QStringLiteral(", "));
}

bool Modifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// The actions that are asked for by key: the pad's own have none to change.
std::vector<PlayerAction> KeyedActions()
{
    std::vector<PlayerAction> actions;
    for (const ActionRow& row : ActionTable())
        if (!row.keys.empty())
            actions.push_back(row.action);
    return actions;
}

}  // namespace

SettingsWindow::SettingsWindow(Preferences& preferences, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), preferences_(preferences)
{
    setObjectName(QStringLiteral("settings"));
    SetWindowScale(this, WindowScale(parent));

    auto* layout = new QVBoxLayout(this);
    // The choices are reached through a pointer of their own: a member
    // reached through a `this` captured twice over is one GCC's checks
    // take for a null.
    Preferences* const choices = &preferences_;
    auto tick = [this, layout, choices](void (Preferences::*set)(bool)) {
        auto* box = new QCheckBox(this);
        GrowWithText(box);
        connect(box, &QCheckBox::toggled, this, [choices, set](bool on) { (choices->*set)(on); });
        // As wide as its words: a click anywhere on it, the pad's in its
        // middle too, ticks it.
        layout->addWidget(box, 0, Qt::AlignLeft);
        return box;
    };
    scaleToFit_ = tick(&Preferences::setScaleToFit);
    fullScreen_ = tick(&Preferences::setFullScreen);
    readAloud_ = tick(&Preferences::setReadAloud);

    // A value with a button either side: a pad's click reaches each.
    auto steps = [this, layout, choices](QLabel** value, int step, int (Preferences::*get)() const,
                     void (Preferences::*set)(int)) {
        auto* row = new QHBoxLayout;
        auto* less = new QPushButton(this);
        auto* more = new QPushButton(this);
        *value = new QLabel(this);
        (*value)->setAlignment(Qt::AlignCenter);
        // Enter presses the button that has the focus, as a click would.
        for (QPushButton* b : {less, more})
            b->setAutoDefault(true);
        connect(less, &QPushButton::clicked, this, [this, less, choices, get, set, step] {
            sized_ = less;  // turned off at the end of its range, it is still where the pointer is
            (choices->*set)((choices->*get)() - step);
        });
        connect(more, &QPushButton::clicked, this, [this, more, choices, get, set, step] {
            sized_ = more;
            (choices->*set)((choices->*get)() + step);
        });
        row->addWidget(less);
        row->addWidget(*value, 1);
        row->addWidget(more);
        layout->addLayout(row);
        return std::pair{less, more};
    };
    std::tie(slower_, faster_) =
        steps(&rate_, kRateStep, &Preferences::readingRate, &Preferences::setReadingRate);
    std::tie(smaller_, larger_) = steps(&textSize_, kTextStep, &Preferences::textSize, &Preferences::setTextSize);
    calm_ = tick(&Preferences::setCalmScreens);
    contrast_ = tick(&Preferences::setHighContrast);

    // The language: a button for each, so Tab and the pad reach them all.
    // Each language is named in its own words, whatever the game plays in.
    // Three to a row: with every language on one line the window grew
    // wider than the title menu it stands beside.
    constexpr int kLanguagesInARow = 3;
    auto* languages = new QGridLayout;
    languageLabel_ = new QLabel(this);
    languages->addWidget(languageLabel_, 0, 0);
    for (const QString& code : QStringList{QString()} + Languages()) {
        auto* button = new QPushButton(code.isEmpty() ? QString() : LanguageName(code), this);
        // One of the row is chosen: a reader hears radio buttons.
        button->setAutoExclusive(true);
        button->setCheckable(true);
        button->setAutoDefault(true);
        // Chosen by a click, a key or a reader's toggle, which clicks nothing.
        connect(button, &QPushButton::toggled, this, [this, choices, code](bool on) {
            if (!on || choices->language() == code)
                return;
            choices->setLanguage(code);
            showChoices();
        });
        const int at = static_cast<int>(languages_.size());
        languages->addWidget(button, at / kLanguagesInARow, 1 + at % kLanguagesInARow);
        languages_.push_back(button);
    }
    languages->setColumnStretch(1 + kLanguagesInARow, 1);
    layout->addLayout(languages);

    keysLabel_ = new QLabel(this);
    layout->addWidget(keysLabel_);
    keys_ = new QTreeWidget(this);
    keys_->setColumnCount(2);
    keys_->setRootIsDecorated(false);
    keys_->setUniformRowHeights(true);
    keys_->setAllColumnsShowFocus(true);
    keys_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    keys_->header()->setStretchLastSection(true);
    keys_->installEventFilter(this);
    connect(keys_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { chooseKey(keys_->indexOfTopLevelItem(item)); });
    layout->addWidget(keys_, 1);
    keyMessage_ = new QLabel(this);
    keyMessage_->setWordWrap(true);
    layout->addWidget(keyMessage_);

    auto* buttons = new QHBoxLayout;
    defaultKeys_ = new QPushButton(this);
    defaultKeys_->setAutoDefault(true);
    connect(defaultKeys_, &QPushButton::clicked, this, [this] {
        choosing_.reset();
        preferences_.setOwnKeys({});
        //: The settings window, under the list of keys, once "Keys as they were" is pressed.
        tellKeys([] { return tr("Every key is as it was."); });
    });
    sound_ = new QPushButton(this);
    sound_->setAutoDefault(true);
    connect(sound_, &QPushButton::clicked, this, [this] {
        if (!soundWindow_) {
            soundWindow_ = new SoundWindow(preferences_, this);
            soundWindow_->setAttribute(Qt::WA_DeleteOnClose);
            soundWindow_->setWindowModality(Qt::ApplicationModal);
        }
        soundWindow_->show();
        soundWindow_->raise();
        soundWindow_->activateWindow();
    });
    close_ = new QPushButton(this);
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(defaultKeys_);
    buttons->addWidget(sound_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    connect(&preferences_, &Preferences::changed, this, [this](Preferences::Choice which) {
        showChoices();
        if (which == Preferences::Choice::TextSize)
            sizeText();
    });
    retranslate();
    sizeText();
    scaleToFit_->setFocus();
    // Drawn inside the window that opens it, it has no frame from the
    // window system: a caption of its own says what it is and closes it.
    if (HoldInside(this, HeldAs::Modal))
        DrawnCaption(this, true, WindowScale(parent));
}

void SettingsWindow::retranslate()
{
    //: The settings window's title.
    setWindowTitle(tr("Settings"));
    nameLanguageRow();
    //: A box to tick in the settings window; as F10.
    scaleToFit_->setText(tr("Scale the game to fit the window or the screen"));
    //: A box to tick in the settings window; as F11.
    fullScreen_->setText(tr("Full screen"));
    //: A box to tick in the settings window; as F2.
    readAloud_->setText(tr("Read the game aloud"));
    //: A button in the settings window, left of the reading rate: read aloud more slowly.
    slower_->setText(tr("Slower"));
    //: A button in the settings window, right of the reading rate: read aloud faster.
    faster_->setText(tr("Faster"));
    //: A button in the settings window, left of the text's size.
    smaller_->setText(tr("Smaller text"));
    //: A button in the settings window, right of the text's size.
    larger_->setText(tr("Larger text"));
    //: A box to tick in the settings window: no moving pictures.
    calm_->setText(tr("Calm screens: no flicker, no tremble, no scrolling"));
    //: A box to tick in the settings window: every word of the game stands out from what is behind it.
    contrast_->setText(tr("High contrast: every word easy to read"));
    //: The settings window, over the list of keys.
    keysLabel_->setText(tr("Keys: choose an action, then press its new key."));
    //: A screen reader's name for the settings window's list of keys.
    keys_->setAccessibleName(tr("Keys"));
    //: The settings window's list of keys: the head of the column of actions.
    keys_->setHeaderLabels({tr("Action"),
                            //: The settings window's list of keys: the head of the column of each action's keys.
                            tr("Keys")});
    //: A button in the settings window: every key back as the game came.
    defaultKeys_->setText(tr("Keys as they were"));
    //: A button in the settings window: opens the settings of the music, the sound effects, speech and captions.
    sound_->setText(tr("Sound and captions..."));
    //: The settings window's button that puts it away.
    close_->setText(tr("Close"));
    keyMessage_->setText(message_ ? message_() : QString());
    // The actions' titles, the values and the keys' names.
    showChoices();
}

void SettingsWindow::tellKeys(std::function<QString()> message)
{
    message_ = std::move(message);
    keyMessage_->setText(message_ ? message_() : QString());
}

void SettingsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // New words take their own room.
        if (layout()) {
            layout()->activate();
            adjustSize();
        }
    }
    QDialog::changeEvent(event);
}

void SettingsWindow::showChoices()
{
    const std::pair<QCheckBox*, bool> boxes[] = {
        {scaleToFit_, preferences_.scaleToFit()},   {fullScreen_, preferences_.fullScreen()},
        {readAloud_, preferences_.readAloud()},     {calm_, preferences_.calmScreens()},
        {contrast_, preferences_.highContrast()},
    };
    for (auto [box, on] : boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    const QStringList codes = QStringList{QString()} + Languages();
    for (std::size_t i = 0; i < languages_.size(); ++i)
        languages_[i]->setChecked(codes.at(static_cast<int>(i)) == preferences_.language());
    const int rate = preferences_.readingRate(), size = preferences_.textSize();
    //: The settings window, between Slower and Faster. %1 is the rate in percent ("100").
    rate_->setText(tr("Reading aloud at %1 %").arg(rate));
    slower_->setEnabled(rate > Preferences::kSlowestRate);
    faster_->setEnabled(rate < Preferences::kFastestRate);
    //: The settings window, between Smaller text and Larger text. %1 is the size in percent ("125").
    textSize_->setText(tr("Text at %1 %").arg(size));
    smaller_->setEnabled(size > Preferences::kNormalTextSize);
    larger_->setEnabled(size < Preferences::kLargestTextSize);
    bindings_.takeOwnKeys(preferences_.ownKeys());
    listKeys();
}

void SettingsWindow::listKeys()
{
    const int current = keys_->currentIndex().row();
    const std::vector<PlayerAction> actions = KeyedActions();
    if (keys_->topLevelItemCount() != static_cast<int>(actions.size())) {
        keys_->clear();
        for (PlayerAction action : actions)
            keys_->addTopLevelItem(new QTreeWidgetItem({ActionTitle(action), QString()}));
    }
    // Each word changed would have the columns measured again, every row of
    // them: they are measured once, after the last (a new language changes
    // them all).
    std::vector<std::pair<QTreeWidgetItem*, QStringList>> changed;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        QTreeWidgetItem* item = keys_->topLevelItem(static_cast<int>(i));
        //: The settings window's list of keys, in the keys' column of the action waiting for its new key.
        const QString keys = choosing_ == actions[i] ? tr("Press a key...") : KeysOf(bindings_, actions[i]);
        const QStringList words{ActionTitle(actions[i]), keys};
        if (item->text(0) != words[0] || item->text(1) != words[1])
            changed.emplace_back(item, words);
    }
    if (!changed.empty()) {
        QHeaderView* header = keys_->header();
        header->setSectionResizeMode(QHeaderView::Fixed);
        for (const auto& [item, words] : changed)
            for (int column = 0; column < 2; ++column)
                item->setText(column, words[column]);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    if (current >= 0)
        keys_->setCurrentItem(keys_->topLevelItem(current));
}

void SettingsWindow::nameLanguageRow()
{
    //: Settings window: before the row of buttons that choose the game's language.
    languageLabel_->setText(tr("Language:"));
    //: Settings window: the button that plays in the desktop's language
    //: (LANGUAGE, LANG), whatever it is at each start. A button: short.
    languages_.front()->setText(tr("The desktop's"));
}

void SettingsWindow::sizeText()
{
    // The control the player pressed stays where it was, under the pointer
    // or the finger: the window grows away from it, so that a second click
    // on "Larger text" is not one on "Faster".
    QWidget* pressed = sized_ ? sized_.data() : focusWidget();
    if (!pressed || pressed == this)
        pressed = larger_;
    const QPoint was = isVisible() ? pressed->mapToGlobal(pressed->rect().center()) : QPoint();
    // The whole window grows with the text: its layout makes the room.
    setFont(WindowScale(this).font(kSettingsPoints * preferences_.textScale()));
    layout()->activate();
    keys_->setMinimumHeight(keys_->sizeHintForRow(0) * 8 + keys_->header()->sizeHint().height());
    adjustSize();
    if (!isVisible())
        return;
    layout()->activate();
    QPoint at = pos() + (was - pressed->mapToGlobal(pressed->rect().center()));
    // Whole on the screen (or in the window it is held in) all the same.
    if (isWindow()) {
        if (const QScreen* shown = screen())
            at = KeptOn(QRect(at, frameGeometry().size()), shown->availableGeometry());
    } else if (parentWidget()) {
        at = KeptOn(QRect(at, size()), parentWidget()->rect());
    }
    move(at);
}

void SettingsWindow::chooseKey(int row)
{
    const std::vector<PlayerAction> actions = KeyedActions();
    if (row < 0 || row >= static_cast<int>(actions.size()))
        return;
    choosing_ = actions[static_cast<std::size_t>(row)];
    keys_->setCurrentItem(keys_->topLevelItem(row));
    keys_->setFocus();
    const PlayerAction action = *choosing_;
    //: The settings window, under the list of keys. %1 is the action's title ("Hint book").
    tellKeys([action] { return tr("Press the new key for %1.").arg(ActionTitle(action)); });
    listKeys();
}

void SettingsWindow::takeKey(QKeyCombination key)
{
    const PlayerAction action = *std::exchange(choosing_, std::nullopt);
    if (const std::optional<QString> why = bindings_.bind(action, key)) {
        // Asked again in a new language: the keys are as they were.
        const ActionBindings bindings = bindings_;
        tellKeys([bindings, action, key] {
            ActionBindings again = bindings;
            return again.bind(action, key).value_or(QString());
        });
        listKeys();
        return;
    }
    const ActionBindings bindings = bindings_;
    //: The settings window, under the list of keys, once a new key is taken. %1 is the action's title
    //: ("Hint book"), %2 its keys ("F4").
    tellKeys([bindings, action] { return tr("%1: %2.").arg(ActionTitle(action), KeysOf(bindings, action)); });
    preferences_.setOwnKeys(bindings_.ownKeys());
    listKeys();
}

void SettingsWindow::keyPressEvent(QKeyEvent* event)
{
    // The keys of the choices this window shows tick their boxes here, as
    // they would in the game behind it; the settings' own key puts it away.
    // A key being chosen never gets this far.
    const std::optional<PlayerAction> action = bindings_.forKey(event->keyCombination());
    QCheckBox* box = !action                                 ? nullptr
                   : *action == PlayerAction::ReadAloud      ? readAloud_
                   : *action == PlayerAction::ScaleToFit     ? scaleToFit_
                   : *action == PlayerAction::FullScreen     ? fullScreen_
                                                             : nullptr;
    if (box) {
        box->click();
        return;
    }
    if (action == PlayerAction::Settings) {
        accept();
        return;
    }
    if (action == PlayerAction::Mute) {
        preferences_.setMuted(!preferences_.muted());
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != keys_)
        return QDialog::eventFilter(watched, event);
    if (!choosing_) {
        // Enter or Space on a row waits for its key, and closes nothing.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                chooseKey(keys_->currentIndex().row());
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the new key while one is awaited, Ctrl+Q too.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!Modifier(key->key()) && !key->isAutoRepeat())
            takeKey(key->keyCombination());
        return true;
    }
    case QEvent::FocusOut:
        // The player went elsewhere: no key is awaited any more.
        choosing_.reset();
        tellKeys({});
        listKeys();
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace bramble
