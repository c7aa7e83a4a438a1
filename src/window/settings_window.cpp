/*
 * Builds the settings dialog over one Preferences: tick boxes, step buttons for reading rate and
 * text size, a row of language buttons and a list of keyed actions. Every control writes straight
 * into Preferences, and its changed signal runs showChoices, which sets every control back from
 * Preferences and rebuilds bindings_ from the player's own keys. Choosing a row runs chooseKey,
 * which sets choosing_. The event filter on the list then passes the next press of a key that is
 * not a modifier to takeKey, which binds it and stores the player's keys in Preferences.
 */
#include "window/settings_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/language.h"
#include "window/preferences.h"
#include "window/scale.h"

namespace bramble {

namespace {

// The game's dialogs set their words at this size before the text size.
constexpr double kPoints = 8;

// Writes 120 as "120 %", the form the rate and size labels show.
QString Percent(int value) { return QStringLiteral("%1 %").arg(value); }

QString KeysOf(const ActionBindings& bindings, PlayerAction action)
{
    // KeyName gives a keypad key one name whatever Num Lock says, so two bindings can print alike;
    // each name is listed once.
    QStringList names;
    for (QKeyCombination key : bindings.keys(action))
        names << KeyName(key);
    names.removeDuplicates();
    return names.isEmpty() ? QStringLiteral("(none)") : names.join(QStringLiteral(", "));
}

// A modifier pressed alone is never taken as the new key: the filter waits for the key it is held
// with.
bool Modifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// The actions that are asked for by key: the pad's own have none to change.
std::vector<PlayerAction> KeyedActions()
{
    // In the table's order, so row i of the key list is always the i-th keyed action for chooseKey
    // and listKeys.
    std::vector<PlayerAction> actions;
    for (const ActionRow& row : ActionTable())
        if (!row.keys.empty())
            actions.push_back(row.action);
    return actions;
}

}  // namespace

// Controls are made top to bottom, the order Tab follows; they are then filled from Preferences
// and sized.
SettingsWindow::SettingsWindow(Preferences& preferences, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), preferences_(preferences)
{
    setWindowTitle(QStringLiteral("Settings"));
    setObjectName(QStringLiteral("settings"));
    SetWindowScale(this, WindowScale(parent));

    auto* layout = new QVBoxLayout(this);
    // The choices are reached through a pointer of their own: a member
    // reached through a `this` captured twice over is one GCC's checks
    // take for a null.
    Preferences* const choices = &preferences_;
    // tick makes one left-aligned check box tied to one Preferences setter, so toggling it writes
    // the choice at once.
    auto tick = [this, layout, choices](const QString& text, void (Preferences::*set)(bool)) {
        auto* box = new QCheckBox(text, this);
        connect(box, &QCheckBox::toggled, this, [choices, set](bool on) { (choices->*set)(on); });
        // As wide as its words: a click anywhere on it, the pad's in its
        // middle too, ticks it.
        layout->addWidget(box, 0, Qt::AlignLeft);
        return box;
    };
    scaleToFit_ = tick(QStringLiteral("Scale the game to fit the window or the screen"), &Preferences::setScaleToFit);
    fullScreen_ = tick(QStringLiteral("Full screen"), &Preferences::setFullScreen);
    readAloud_ = tick(QStringLiteral("Read the game aloud"), &Preferences::setReadAloud);

    // A value with a button either side: a pad's click reaches each.
    auto steps = [this, layout, choices](const QString& down, const QString& up, QLabel** value, int step, int (Preferences::*get)() const,
                     void (Preferences::*set)(int)) {
        auto* row = new QHBoxLayout;
        auto* less = new QPushButton(down, this);
        auto* more = new QPushButton(up, this);
        *value = new QLabel(this);
        (*value)->setAlignment(Qt::AlignCenter);
        // Not auto-default: focus on a step button leaves Close as the button Enter presses.
        for (QPushButton* b : {less, more})
            b->setAutoDefault(false);
        // Each click steps from the value Preferences holds now, not from the label: from 100 with
        // a step of 10, two clicks ask for 90 and then 80.
        connect(less, &QPushButton::clicked, this, [choices, get, set, step] { (choices->*set)((choices->*get)() - step); });
        connect(more, &QPushButton::clicked, this, [choices, get, set, step] { (choices->*set)((choices->*get)() + step); });
        row->addWidget(less);
        row->addWidget(*value, 1);
        row->addWidget(more);
        layout->addLayout(row);
        return std::pair{less, more};
    };
    std::tie(slower_, faster_) = steps(QStringLiteral("Slower"), QStringLiteral("Faster"), &rate_, kRateStep,
                                       &Preferences::readingRate, &Preferences::setReadingRate);
    std::tie(smaller_, larger_) = steps(QStringLiteral("Smaller text"), QStringLiteral("Larger text"), &textSize_,
                                        kTextStep, &Preferences::textSize, &Preferences::setTextSize);
    calm_ = tick(QStringLiteral("Calm screens: no flicker, no tremble, no scrolling"), &Preferences::setCalmScreens);
    contrast_ = tick(QStringLiteral("High contrast: every speaker's colour easy to read"), &Preferences::setHighContrast);

    // The language: a button for each, so Tab and the pad reach them all.
    // Each language is named in its own words, whatever the game plays in.
    auto* languages = new QHBoxLayout;
    languageLabel_ = new QLabel(this);
    languages->addWidget(languageLabel_);
    // The first button has an empty code, the desktop's own language; its words come from
    // nameLanguageRow.
    for (const QString& code : QStringList{QString()} + Languages()) {
        auto* button = new QPushButton(code.isEmpty() ? QString() : LanguageName(code), this);
        // Checkable so the chosen language shows pressed, but showChoices, not the click, decides
        // which one is.
        button->setCheckable(true);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, choices, code] {
            choices->setLanguage(code);
            showChoices();  // a click on the chosen one leaves it chosen
        });
        languages->addWidget(button);
        languages_.push_back(button);
    }
    languages->addStretch(1);
    layout->addLayout(languages);
    nameLanguageRow();

    layout->addWidget(new QLabel(QStringLiteral("Keys: choose an action, then press its new key."), this));
    keys_ = new QTreeWidget(this);
    keys_->setColumnCount(2);
    keys_->setHeaderLabels({QStringLiteral("Action"), QStringLiteral("Keys")});
    keys_->setRootIsDecorated(false);
    keys_->setUniformRowHeights(true);
    keys_->setAllColumnsShowFocus(true);
    keys_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    keys_->header()->setStretchLastSection(true);
    // The filter turns the list into a key catcher while an action waits for its key.
    keys_->installEventFilter(this);
    connect(keys_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { chooseKey(keys_->indexOfTopLevelItem(item)); });
    layout->addWidget(keys_, 1);
    keyMessage_ = new QLabel(this);
    keyMessage_->setWordWrap(true);
    layout->addWidget(keyMessage_);

    auto* buttons = new QHBoxLayout;
    defaultKeys_ = new QPushButton(QStringLiteral("Keys as they were"), this);
    defaultKeys_->setAutoDefault(false);
    connect(defaultKeys_, &QPushButton::clicked, this, [this] {
        choosing_.reset();
        preferences_.setOwnKeys({});
        keyMessage_->setText(QStringLiteral("Every key is as it was."));
    });
    close_ = new QPushButton(QStringLiteral("Close"), this);
    // Close is the default, which Enter presses; on the key list the filter takes Enter first.
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(defaultKeys_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    // Any change, made here or elsewhere, redraws every control; only a change of text size also
    // resizes the window.
    connect(&preferences_, &Preferences::changed, this, [this](Preferences::Choice which) {
        showChoices();
        if (which == Preferences::Choice::TextSize)
            sizeText();
    });
    showChoices();
    sizeText();
    scaleToFit_->setFocus();
}

void SettingsWindow::showChoices()
{
    const std::pair<QCheckBox*, bool> boxes[] = {
        {scaleToFit_, preferences_.scaleToFit()},   {fullScreen_, preferences_.fullScreen()},
        {readAloud_, preferences_.readAloud()},     {calm_, preferences_.calmScreens()},
        {contrast_, preferences_.highContrast()},
    };
    for (auto [box, on] : boxes) {
        // Blocked so that matching a box to Preferences does not fire toggled and write the same
        // choice back.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    // The same list the buttons were made from, so button i stands for codes[i]; the empty code is
    // checked when the language chosen is empty.
    const QStringList codes = QStringList{QString()} + Languages();
    for (std::size_t i = 0; i < languages_.size(); ++i)
        languages_[i]->setChecked(codes.at(static_cast<int>(i)) == preferences_.language());
    const int rate = preferences_.readingRate(), size = preferences_.textSize();
    rate_->setText(QStringLiteral("Reading aloud at ") + Percent(rate));
    // Each button greys out at its end of the range; text can only shrink back to the normal size.
    slower_->setEnabled(rate > Preferences::kSlowestRate);
    faster_->setEnabled(rate < Preferences::kFastestRate);
    textSize_->setText(QStringLiteral("Text at ") + Percent(size));
    smaller_->setEnabled(size > Preferences::kNormalTextSize);
    larger_->setEnabled(size < Preferences::kLargestTextSize);
    // Bindings are rebuilt from the player's own keys each time, so the list shows what
    // Preferences holds.
    bindings_.takeOwnKeys(preferences_.ownKeys());
    listKeys();
}

void SettingsWindow::listKeys()
{
    // The current row is kept across a refill, so the highlight stays on the same action.
    const int current = keys_->currentIndex().row();
    const std::vector<PlayerAction> actions = KeyedActions();
    if (keys_->topLevelItemCount() != static_cast<int>(actions.size())) {
        keys_->clear();
        for (PlayerAction action : actions)
            keys_->addTopLevelItem(new QTreeWidgetItem({ActionTitle(action), QString()}));
    }
    for (std::size_t i = 0; i < actions.size(); ++i)
        keys_->topLevelItem(static_cast<int>(i))
            ->setText(1, choosing_ == actions[i] ? QStringLiteral("Press a key...") : KeysOf(bindings_, actions[i]));
    if (current >= 0)
        keys_->setCurrentItem(keys_->topLevelItem(current));
}

// Runs again on each language change, so these two labels follow the game's language while the
// other buttons keep each language's own name.
void SettingsWindow::nameLanguageRow()
{
    //: Settings window: before the row of buttons that choose the game's language.
    languageLabel_->setText(tr("Language:"));
    //: Settings window: the button that plays in the desktop's language
    //: (LANGUAGE, LANG), whatever it is at each start. A button: short.
    languages_.front()->setText(tr("The desktop's"));
}

void SettingsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        nameLanguageRow();
    QDialog::changeEvent(event);
}

void SettingsWindow::sizeText()
{
    // The whole window grows with the text: its layout makes the room.
    setFont(WindowScale(this).font(kPoints * preferences_.textScale()));
    // The layout takes up the new font first, so the size hints read next are the new ones.
    layout()->activate();
    // Leaves room for eight rows of the list and its header at the current font.
    keys_->setMinimumHeight(keys_->sizeHintForRow(0) * 8 + keys_->header()->sizeHint().height());
    adjustSize();
}

void SettingsWindow::chooseKey(int row)
{
    const std::vector<PlayerAction> actions = KeyedActions();
    if (row < 0 || row >= static_cast<int>(actions.size()))
        return;
    choosing_ = actions[static_cast<std::size_t>(row)];
    keys_->setCurrentItem(keys_->topLevelItem(row));
    keys_->setFocus();
    keyMessage_->setText(QStringLiteral("Press the new key for %1.").arg(ActionTitle(*choosing_)));
    listKeys();
}

void SettingsWindow::takeKey(QKeyCombination key)
{
    // choosing_ is cleared before binding, so no key is awaited after this press whatever comes of
    // it; takeKey is only reached while one is.
    const PlayerAction action = *std::exchange(choosing_, std::nullopt);
    // bind answers with a reason when it refuses the key; the reason is shown and nothing is
    // stored.
    if (const std::optional<QString> why = bindings_.bind(action, key)) {
        keyMessage_->setText(*why);
        listKeys();
        return;
    }
    keyMessage_->setText(QStringLiteral("%1: %2.").arg(ActionTitle(action), KeysOf(bindings_, action)));
    // Only a key that was taken is written to Preferences.
    preferences_.setOwnKeys(bindings_.ownKeys());
    listKeys();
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
    // While a key is awaited, the list keeps each key press for itself and passes none on.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the new key while one is awaited, Ctrl+Q too.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A modifier alone or a held key's repeat is swallowed without being taken, so holding
        // Ctrl and then pressing K binds Ctrl+K.
        if (!Modifier(key->key()) && !key->isAutoRepeat())
            takeKey(key->keyCombination());
        return true;
    }
    case QEvent::FocusOut:
        // The player went elsewhere: no key is awaited any more.
        choosing_.reset();
        keyMessage_->clear();
        listKeys();
        // break, not return: the loss of focus still goes on to the dialog.
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace bramble
