#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "drawing/scale.h"
#include "game_window/quit_flow.h"
#include "game_window/window_stage.h"
#include "interaction/session.h"
#include "keys/click_targets.h"
#include "keys/player_actions.h"
#include "settings/preferences.h"
#include "settings/settings_window.h"

namespace bramble {

class ActionKeys;
class ArrowBox;
class CaptionLine;
class ConversationLog;
class FloorView;
class HelpPanel;
class HintBookControl;
class ReadingAloud;
class ScreenMode;
class SideBar;
class TalkBox;
class TargetFocus;

// The main game window: the side bar, the floor with its props, the
// arrow box and the talk box, laid out together, with the help, the log
// and the hint book over them. Each of those is a part of its own, and so
// is the story's stage that plays on them; the window lays them out and
// hands the player's keys and clicks to the part or the logic that
// answers them. It holds no game rule of its own.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(GameState& state, Random& random, Clock& clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's start: the greeting, the world, the Part I card of a new
    // game, the first room; then the inventory timer runs, and opened() is
    // told. Returns whether it is open already (a card still plays otherwise).
    bool open();

    // The player's choices to keep: the window takes up the ones kept from
    // the last run (reading aloud at once, full screen as it shows) and
    // writes each change. Without them nothing is kept.
    void setPreferences(Preferences* preferences);

    // Where the Save Game button and the quit prompt save.
    void setSaveDirectory(const QString& dir) { saveDir_ = dir; }

    // Does what `action` asks, as its key does; `down` false lets go of a
    // held one.
    void act(PlayerAction action, bool down = true);

    // The layout (the window's Resize event), also run by the pan bar.
    void layOut();
    // The scale the window is drawn at: 1, or while scaling to fit the one
    // that shows the whole floor in the window.
    Scale scale() const { return scale_; }
    Session& session() { return session_; }

    // The parts.
    WindowStage& stage() { return stage_; }
    const WindowStage& stage() const { return stage_; }
    FloorView* floor() const { return floor_; }
    SideBar* sideBar() const { return sideBar_; }
    ArrowBox* arrowBox() const { return arrows_; }
    TalkBox* talkBox() const { return talk_; }
    HelpPanel* help() const { return help_; }
    // A step of the keyboard's focus or the pad up or down the inventory's
    // column from `from`, the column scrolled to show the item it comes to;
    // nothing where `from` is no item or the column ends that way.
    std::optional<ClickTarget> inventoryStep(const ClickTarget& from, QPoint way);
    ConversationLog* log() const { return log_; }
    // What sounds told and the sound's going off or on, over the talk box.
    CaptionLine* captions() const { return captions_; }
    HintBookControl* hints() const { return hints_; }
    ReadingAloud* reading() const { return reading_; }
    ScreenMode* screenMode() const { return screen_; }
    ActionKeys* keys() const { return keys_; }
    // The keyboard's focus over what can be clicked; its name and its
    // moves are for whatever reads the game out.
    TargetFocus* targetFocus() const { return focus_; }
    // The settings, while they are open.
    SettingsWindow* settings() const { return settings_; }

signals:
    // The window has closed for good: by the player's quit, or the ending.
    void closed();
    // The first room shows, past the card of a new game: time to show.
    void opened();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where a panel of `size` opens beside the floor, on the `right` or
    // the left, clear of `other`.
    QRect panelPlace(QSize size, bool right, const QWidget* other) const;
    // The row of the inventory's column whose slot `target` is; -1 if none.
    int inventoryRow(const ClickTarget& target) const;

    // Everything drawn at the window's scale takes its new one.
    void applyScale();
    void placeHelp();
    // The keys as bound now, in the tool tips and the help.
    void tellKeys();
    // The player's own keys from the preferences, or the table's.
    void takeOwnKeys();
    // A choice made elsewhere (the settings) takes effect here.
    void follow(Preferences::Choice which);
    void openSettings();
    int floorOriginX() const;
    // Esc: what floats over the game goes first; then the full screen.
    void dismiss();
    // A sound told something: in words, while captions are on.
    void caption(const QString& words);
    // The mute key: every sound off, or back as it was.
    void toggleMute();
    // The narrator's word that nothing can read aloud here.
    void tellNoVoice(const QString& why);
    bool sceneRunning() const { return stage_.sceneRunning(); }
    bool gone() const { return quit_.gone(); }

    WindowStage stage_;
    Session session_;
    QuitFlow quit_;
    Scale scale_;
    FloorView* floor_ = nullptr;
    SideBar* sideBar_ = nullptr;
    ArrowBox* arrows_ = nullptr;
    TalkBox* talk_ = nullptr;
    ConversationLog* log_ = nullptr;
    CaptionLine* captions_ = nullptr;
    HintBookControl* hints_ = nullptr;
    HelpPanel* help_ = nullptr;
    ActionKeys* keys_ = nullptr;
    TargetFocus* focus_ = nullptr;
    ScreenMode* screen_ = nullptr;
    ReadingAloud* reading_ = nullptr;
    Preferences* preferences_ = nullptr;
    QPointer<SettingsWindow> settings_;
    QString saveDir_;
};

}  // namespace bramble
