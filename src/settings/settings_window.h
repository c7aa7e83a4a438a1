#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "keys/player_actions.h"
#include "settings/sound_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace bramble {

class Preferences;

// The size of the settings' words, and of the sound window's beside
// them, before the player's text size.
inline constexpr double kSettingsPoints = 8;

// Every choice the player can make, in one window: the screen, reading
// aloud and its rate, the text's size, calm screens, high contrast, the
// language and the keys; the sound and its captions in a window of their
// own, opened from here. Each choice is kept the moment it is made, and whoever follows the
// preferences takes it up at once; the window follows them too, so a
// choice made by its key (F10, F11, F2) shows here as it is made.
//
// Everything in it is a button, a box to tick or a row of a list, so the
// keyboard's Tab and the pad's d-pad reach all of it. A key is changed by
// choosing its action's row and pressing the new key: a key another action
// has, or a modifier alone, is refused with the reason.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    // The pace of reading and the text's size go up and down by these.
    static constexpr int kRateStep = 10, kTextStep = 25;

    SettingsWindow(Preferences& preferences, QWidget* parent);

    // The parts, for the tests and the pad.
    QCheckBox* scaleToFit() const { return scaleToFit_; }
    QCheckBox* fullScreen() const { return fullScreen_; }
    QCheckBox* readAloud() const { return readAloud_; }
    QPushButton* slower() const { return slower_; }
    QPushButton* faster() const { return faster_; }
    QLabel* rate() const { return rate_; }
    QPushButton* smaller() const { return smaller_; }
    QPushButton* larger() const { return larger_; }
    QLabel* textSize() const { return textSize_; }
    QCheckBox* calmScreens() const { return calm_; }
    QCheckBox* highContrast() const { return contrast_; }
    // The language's row: "The desktop's" first, then each language the
    // game has (Languages()), by its own name.
    QLabel* languageLabel() const { return languageLabel_; }
    const std::vector<QPushButton*>& languages() const { return languages_; }
    QTreeWidget* keys() const { return keys_; }
    // What the last key pressed for an action came to, or what to press.
    QLabel* keyMessage() const { return keyMessage_; }
    QPushButton* defaultKeys() const { return defaultKeys_; }
    // Opens the sound's settings; the window while it is open.
    QPushButton* soundButton() const { return sound_; }
    SoundWindow* soundWindow() const { return soundWindow_; }
    QPushButton* closeButton() const { return close_; }

    // The action whose new key the window waits for, if any.
    std::optional<PlayerAction> choosingKeyFor() const { return choosing_; }
    // Waits for the new key of the action on `row` of the keys' list.
    void chooseKey(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every word of it in the player's language.
    void retranslate();
    // Shows a message under the keys, said again in a new language.
    void tellKeys(std::function<QString()> message);

    // Everything shows the preferences as they are now.
    void showChoices();
    void sizeText();
    void takeKey(QKeyCombination key);
    // The list's rows: the actions that have keys of their own.
    void listKeys();
    // The language row's own words, in the language now played.
    void nameLanguageRow();

    Preferences& preferences_;
    ActionBindings bindings_;
    std::optional<PlayerAction> choosing_;
    QCheckBox* scaleToFit_ = nullptr;
    QCheckBox* fullScreen_ = nullptr;
    QCheckBox* readAloud_ = nullptr;
    QPushButton* slower_ = nullptr;
    QPushButton* faster_ = nullptr;
    QLabel* rate_ = nullptr;
    QPushButton* smaller_ = nullptr;
    QPushButton* larger_ = nullptr;
    QLabel* textSize_ = nullptr;
    QCheckBox* calm_ = nullptr;
    QCheckBox* contrast_ = nullptr;
    QLabel* languageLabel_ = nullptr;
    std::vector<QPushButton*> languages_;  // the desktop's, then Languages()
    QTreeWidget* keys_ = nullptr;
    QLabel* keyMessage_ = nullptr;
    QPushButton* defaultKeys_ = nullptr;
    QPushButton* sound_ = nullptr;
    QPointer<SoundWindow> soundWindow_;
    QPushButton* close_ = nullptr;
    // The step button the player pressed last: the window grows away from it.
    QPointer<QPushButton> sized_;
    QLabel* keysLabel_ = nullptr;
    std::function<QString()> message_;  // what keyMessage_ says
};

}  // namespace bramble
