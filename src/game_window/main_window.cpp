#include "game_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

#include "core/clock.h"
#include "core/pause.h"
#include "drawing/comfort.h"
#include "drawing/picture_store.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/accessibility.h"
#include "game_window/caption_line.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "interaction/actions.h"
#include "interaction/movement.h"
#include "interaction/saving.h"
#include "keys/action_keys.h"
#include "keys/target_focus.h"
#include "panels/conversation_log.h"
#include "panels/help_panel.h"
#include "panels/message_box.h"
#include "panels/panel_place.h"
#include "settings/preferences.h"
#include "settings/screen_mode.h"
#include "settings/settings_window.h"
#include "sound/sound_player.h"
#include "speech/reading_aloud.h"
#include "story/story.h"

namespace bramble {

namespace {

// The arrows' order in the arrow box.
constexpr PlayerAction kExitActions[4] = {PlayerAction::ExitUpLeft, PlayerAction::ExitDownLeft,
                                          PlayerAction::ExitUpRight, PlayerAction::ExitDownRight};
// The focus's ways, in the order of their actions: up, down, left, right.
constexpr QPoint kWays[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

}  // namespace

MainWindow::MainWindow(GameState& state, Random& random, Clock& clock, QWidget* parent)
    : QWidget(parent), stage_(clock, random), session_(state, stage_, random, clock, StoryAnswers()), quit_(session_), saveDir_(SaveDirectory())
{
    setWindowTitle(AppTitle());
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("main")));
    setAutoFillBackground(true);
    setPalette(BlackPalette());
    resize(ToPixels(8880), ToPixels(6795));

    floor_ = new FloorView(this);
    sideBar_ = new SideBar(session_, this);
    arrows_ = new ArrowBox(this);
    arrows_->setCursor(PictureStore::instance().pointerCursor(0));
    talk_ = new TalkBox(this);

    connect(sideBar_, &SideBar::saveClicked, this, [this] { SaveOnRequest(session_, saveDir_); });
    connect(sideBar_, &SideBar::panned, this, &MainWindow::layOut);
    connect(talk_, &TalkBox::continueClicked, &stage_, &WindowStage::goOn);
    // A scene stopped at a wait goes on from where it stopped.
    connect(&stage_, &WindowStage::waitOver, this, [this](Waited how) { ResumeScene(session_, how); });
    // Larger text makes the talk box taller: the exits stand above it.
    connect(talk_, &TalkBox::heightChanged, this, &MainWindow::layOut);
    // And the side bar's words larger, the bar wider: the floor moves over.
    connect(sideBar_, &SideBar::widened, this, &MainWindow::layOut);
    connect(arrows_, &ArrowBox::arrowClicked, this, [this](int index, double x, double y) {
        if (!sceneRunning())
            ClickArrow(session_, index, x, y, scale_.twips(arrows_->arrow(index)->width()));
    });
    connect(floor_, &FloorView::tileClicked, this, [this](int cell, int half, int) {
        if (!sceneRunning())
            ClickTile(session_, cell, half);
    });
    connect(floor_, &FloorView::propClicked, this, [this](int image, int) {
        if (sceneRunning())
            return;
        QPointer<MainWindow> self(this);
        ClickProp(session_, image);
        // The scene is over: an open book turns to where the story stands.
        if (self && !gone())
            hints_->follow();
    });

    // The talk as it goes: kept in the log, and read aloud once asked.
    log_ = new ConversationLog(this);
    connect(&stage_, &WindowStage::lineSaid, log_, &ConversationLog::follow);
    captions_ = new CaptionLine(this);
    connect(&stage_, &WindowStage::captioned, this, &MainWindow::caption);
    auto* book = new HintBook(this);
    hints_ = new HintBookControl(session_, book);
    // Beside the floor: the log to the right, the book to the left, each
    // clear of the other. The names are the ones their places are kept by.
    log_->setObjectName(QStringLiteral("conversation"));
    book->setObjectName(QStringLiteral("hints"));
    log_->setPlacer([this, book](QSize size) { return panelPlace(size, true, book); });
    book->setPlacer([this](QSize size) { return panelPlace(size, false, log_); });
    // The game's reader, which read the menus before this window; a window
    // on its own reads through one of its own.
    reading_ = ReadingAloud::ofTheRun() ? ReadingAloud::ofTheRun() : new ReadingAloud(this);
    connect(&stage_, &WindowStage::lineSaid, reading_,
            [this](int slot, const QString& text, Speaker who) { reading_->follow(slot, text, who); });
    connect(reading_, &ReadingAloud::unavailable, this, &MainWindow::tellNoVoice);
    stage_.playOn({this, floor_, sideBar_, arrows_, talk_, log_, hints_, &quit_, [this] { return floorOriginX(); }});
    screen_ = new ScreenMode(this);
    connect(screen_, &ScreenMode::scalingChanged, this, &MainWindow::layOut);

    // Keys reach the window itself: nothing inside takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    keys_ = new ActionKeys(this);
    connect(keys_, &ActionKeys::acted, this, &MainWindow::act);
    help_ = new HelpPanel(keys_->bindings(), this);
    connect(help_, &HelpPanel::asked, this, [this](PlayerAction action) { act(action); });
    tellKeys();
    connect(keys_, &ActionKeys::rebound, this, &MainWindow::tellKeys);
    focus_ = new TargetFocus(this);
    focus_->setNameRoom([this] {
        const int sideW = sideBar_->width();
        return QRect(sideW, 0, width() - sideW, talk_->y());
    });
    // Read aloud, the focus and the pointer name what they come to.
    connect(focus_, &TargetFocus::moved, reading_,
            [this](const ClickTarget&, const QString& name) { reading_->say(name, Heard::Name); });
    reading_->namePointedIn(this);
    // A screen reader hears where the focus comes to.
    connect(focus_, &TargetFocus::moved, this, [](const ClickTarget& target) { TellFocus(target); });
    // A new room moves nothing: the focus looks again at what it was on.
    connect(floor_, &FloorView::roomShown, focus_, &TargetFocus::follow);
    // An item the focus comes to shows whole in the column, scrolled to.
    connect(focus_, &TargetFocus::moved, this, [this](const ClickTarget& target) {
        if (const int n = inventoryRow(target); n >= 0)
            ShowItem(session_, sideBar_->inventory().column[static_cast<std::size_t>(n)].item);
    });
    focus_->setRoom({floor_, arrows_});

    // The plain system arrow until an action button or the inventory gives
    // the window a picture of its own.
    setCursor(Qt::ArrowCursor);
    applyScale();
    layOut();
}

MainWindow::~MainWindow()
{
    // The stage, going with it, ends a card under way.
    quit_.abandon();
}

bool MainWindow::open()
{
    OpenGame(session_, [this] {
        layOut();
        // What the player carries shows with the room, not at the first
        // tick; the pointer stays the plain arrow until then, as the window
        // opened.
        stage_.ShowInventory(ComputeInventory(session_));
        sideBar_->inventoryTimer()->start();
        emit opened();
    });
    return !ScenePlaying(session_) && !session_.over;
}

void MainWindow::tellKeys()
{
    sideBar_->tellKeys(keys_->bindings());
    for (int i = 0; i < 4; ++i)
        arrows_->arrow(i)->setToolTip(KeyTip(keys_->bindings(), kExitActions[i]));
    help_->tell(keys_->bindings());
    placeHelp();
}

void MainWindow::takeOwnKeys()
{
    ActionBindings bindings;
    if (preferences_)
        bindings.takeOwnKeys(preferences_->ownKeys());
    keys_->setBindings(bindings);
}

void MainWindow::setPreferences(Preferences* preferences)
{
    if (preferences_)
        disconnect(preferences_, nullptr, this, nullptr);
    preferences_ = preferences;
    reading_->setPreferences(preferences);
    screen_->setPreferences(preferences);
    // The game's player of sounds, or one of this window's own.
    SoundPlayer* sounds = SoundPlayer::ofTheRun() ? SoundPlayer::ofTheRun() : new SoundPlayer(this);
    sounds->setPreferences(preferences);
    // The player's own keys, now and as they are changed; the other
    // choices, made in the settings, take effect here at once.
    takeOwnKeys();
    if (preferences_)
        connect(preferences_, &Preferences::changed, this, &MainWindow::follow);
    // The log and the book open where the player last put them.
    for (FloatingPanel* panel : {static_cast<FloatingPanel*>(log_), static_cast<FloatingPanel*>(hints_->book())}) {
        disconnect(panel, &FloatingPanel::placeChosen, this, nullptr);
        if (!preferences_)
            continue;
        panel->keepPlace(preferences_->panelPlace(panel->objectName()));
        connect(panel, &FloatingPanel::placeChosen, this,
                [this, panel](QPoint offset) { preferences_->setPanelPlace(panel->objectName(), offset); });
    }
}

void MainWindow::follow(Preferences::Choice which)
{
    using C = Preferences::Choice;
    switch (which) {
    case C::Keys: takeOwnKeys(); return;
    case C::ScaleToFit:
        if (ScalingToFit() != preferences_->scaleToFit())
            screen_->toggleScaleToFit();
        return;
    case C::FullScreen:
        if (isFullScreen() != preferences_->fullScreen())
            screen_->toggleFullScreen();
        return;
    case C::Muted:
        // Said wherever it was turned, the mute key or the settings: a
        // player who cannot see the line hears it from their reader.
        captions_->tell(preferences_->muted() ?
                            //: Over the talk box and to a screen reader, as the mute key (M) turns every sound off.
                            tr("Sound off")
                            //: Over the talk box and to a screen reader, as the mute key (M) turns the sound back on.
                                              : tr("Sound on"));
        reading_->say(captions_->text(), Heard::Name);
        return;
    default: return;  // reading aloud follows them itself; the rest are read where used
    }
}

void MainWindow::caption(const QString& words)
{
    if (preferences_ && !preferences_->captions())
        return;
    captions_->tell(words);
    log_->add(words, QString(), kNarratorColour);
}

void MainWindow::toggleMute()
{
    if (!preferences_)
        setPreferences(new Preferences(QString(), this));  // nothing kept
    preferences_->setMuted(!preferences_->muted());
}

void MainWindow::openSettings()
{
    if (!preferences_)
        setPreferences(new Preferences(QString(), this));  // nothing kept
    if (!settings_) {
        settings_ = new SettingsWindow(*preferences_, this);
        settings_->setAttribute(Qt::WA_DeleteOnClose);
        // Over the game and nothing under it, yet no loop of its own: a
        // conversation waiting underneath goes on waiting as it was.
        settings_->setWindowModality(Qt::ApplicationModal);
        // Put away, it hands the keys (and the pad) back to the game.
        connect(settings_, &QDialog::finished, this, [this] { activateWindow(); });
    }
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

void MainWindow::act(PlayerAction action, bool down)
{
    // Every key does what its mouse action does, where that would work:
    // the action buttons, the inventory and "..." also during a
    // conversation, the exits only when nothing waits.
    using A = PlayerAction;
    switch (action) {
    case A::Look: ChooseAction(session_, 0); return;
    case A::Take: ChooseAction(session_, 1); return;
    case A::Interact: ChooseAction(session_, 2); return;
    case A::Use: ChooseUse(session_); return;
    case A::ExitUpLeft:
    case A::ExitDownLeft:
    case A::ExitUpRight:
    case A::ExitDownRight:
        if (!sceneRunning())  // an arrow that does not show is refused by the story
            TakeExit(session_, static_cast<int>(action) - static_cast<int>(A::ExitUpLeft));
        return;
    case A::FocusUp:
    case A::FocusDown:
    case A::FocusLeft:
    case A::FocusRight: {
        const QPoint way = kWays[static_cast<int>(action) - static_cast<int>(A::FocusUp)];
        const std::optional<ClickTarget> at = focus_->target();
        if (const std::optional<ClickTarget> item = at ? inventoryStep(*at, way) : std::nullopt)
            focus_->focusOn(*item);
        else
            focus_->step(way, TargetLayer::Things);
        return;
    }
    case A::FloorUp:
    case A::FloorDown:
    case A::FloorLeft:
    case A::FloorRight: focus_->step(kWays[static_cast<int>(action) - static_cast<int>(A::FloorUp)], TargetLayer::Floor); return;
    case A::ClickFocus:
        if (stage_.waiting())
            stage_.goOn();
        else
            focus_->click();
        return;
    case A::GoOn: stage_.goOn(); return;
    case A::PreviousObject: StepSelectedItem(session_, -1); return;
    case A::NextObject: StepSelectedItem(session_, +1); return;
    case A::Reveal:
        floor_->setReveal(down);
        arrows_->setHighlighted(down);
        return;
    case A::Help:
        help_->toggle();
        placeHelp();
        return;
    case A::Log: log_->toggle(); return;
    case A::ScrollBack:
    case A::ScrollOn:
        for (FloatingPanel* panel : {static_cast<FloatingPanel*>(log_), static_cast<FloatingPanel*>(hints_->book())})
            if (panel->isVisible())
                panel->scrollPage(action == A::ScrollBack ? -1 : 1);
        return;
    case A::ReadAloud: reading_->toggle(); return;
    case A::Mute: toggleMute(); return;
    case A::HintBook: hints_->ask(); return;
    case A::ScaleToFit: screen_->toggleScaleToFit(); return;
    case A::FullScreen: screen_->toggleFullScreen(); return;
    case A::Settings: openSettings(); return;
    case A::Quit: close(); return;
    case A::Dismiss: dismiss(); return;
    case A::Point:
    case A::StepThings:
    case A::StepFloor:
    case A::Click:
    case A::GoOnOrBack: return;  // the pad's own
    }
}

void MainWindow::dismiss()
{
    HintBook* book = hints_->book();
    if (help_->isVisible() || log_->isVisible() || book->isVisible()) {
        help_->hide();
        if (log_->isVisible())
            log_->toggle();
        book->hide();
    } else if (isFullScreen()) {
        screen_->toggleFullScreen();
    }
}

void MainWindow::tellNoVoice(const QString& why)
{
    // A conversation keeps the talk box to its end: the notice goes to the
    // log now and takes the box when the talk is over.
    if (stage_.talking()) {
        stage_.holdNotice(why);
        return;
    }
    NarratorLine(stage_, why);
}

void MainWindow::layOut()
{
    // Larger text makes the talk box higher and the side bar wider: scaled
    // to fit, the whole floor still shows beside and above them.
    const QSize grown(ToPixels(sideBar_->widthTwips() - SideBar::kWidth), TalkBox::grownBy(Comforts().textScale));
    const Scale fit = FitScale(kGameArea + grown, size());
    if (fit != scale_) {
        scale_ = fit;
        applyScale();
    }
    const int sideW = scale_.px(sideBar_->widthTwips());
    sideBar_->setGeometry(0, 0, sideW, height());
    floor_->setGeometry(rect());
    floor_->positionFloorTiles(floorOriginX(), 0);
    talk_->setGeometry(sideW, height() - talk_->boxHeight(), width() - sideW, talk_->boxHeight());
    arrows_->move(sideW, talk_->y() - arrows_->height());
    // Right of the ways out, never over them nor over the talk.
    const int captionX = arrows_->x() + arrows_->width();
    captions_->setGeometry(captionX, talk_->y() - captions_->lineHeight(), width() - captionX, captions_->lineHeight());
    floor_->lower();
    placeHelp();
}

void MainWindow::placeHelp()
{
    const int sideW = scale_.px(sideBar_->widthTwips());
    help_->place(scale_, QRect(sideW, 0, width() - sideW, talk_->y()));
}

int MainWindow::floorOriginX() const
{
    return FloorOriginX(scale_.twips(width()), sideBar_->widthTwips(), sideBar_->panBar()->value());
}

void MainWindow::applyScale()
{
    SetWindowScale(this, scale_);
    // What has no face of its own (the frames' titles, Save Game) takes
    // the window's.
    setFont(scale_.font(8));
    sideBar_->setScale(scale_);
    hints_->follow();
    floor_->setScale(scale_);
    talk_->setScale(scale_);
    captions_->setScale(scale_);
    arrows_->setScale(scale_);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

int MainWindow::inventoryRow(const ClickTarget& target) const
{
    const InventoryView& view = sideBar_->inventory();
    for (int n = 0; n < view.count; ++n)
        if (target.widget && target.widget == sideBar_->itemSlot(view.column[static_cast<std::size_t>(n)].item))
            return n;
    return -1;
}

std::optional<ClickTarget> MainWindow::inventoryStep(const ClickTarget& from, QPoint way)
{
    // Up and down the column, to the items scrolled out of view as well:
    // the column scrolls to show the next, which no step could reach.
    const int n = way.x() == 0 ? inventoryRow(from) : -1;
    const InventoryView& view = sideBar_->inventory();
    if (n < 0 || n + way.y() < 0 || n + way.y() >= view.count)
        return std::nullopt;
    const int item = view.column[static_cast<std::size_t>(n + way.y())].item;
    ShowItem(session_, item);
    for (const ClickTarget& t : ClickTargets(this))
        if (t.widget == sideBar_->itemSlot(item))
            return t;
    return std::nullopt;
}

QRect MainWindow::panelPlace(QSize size, bool right, const QWidget* other) const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int sideW = scale_.px(sideBar_->widthTwips());
    PanelRoom room;
    room.window = frameGeometry();
    // Above the exits and the talk box, right of the side bar.
    room.free = QRect(origin + QPoint(sideW, 0), QSize(width() - sideW, arrows_->y()));
    // The floor's whole diamond, whatever part of it the room uses.
    room.floor = scale_.rect(floorOriginX() + kHalfTileTwips * (1 - 10), 0, 20 * kHalfTileTwips, 20 * kHalfCellHeight)
                     .translated(origin);
    room.screen = screen()->availableGeometry();
    if (other->isVisible())
        room.taken << other->frameGeometry();
    room.margin = scale_.px(240);
    // Grown with the text, it shrinks to the room beside the floor, to half
    // its size as made at the least, rather than lie over most of the
    // floor; as made, it keeps its size and hides the least it can.
    const double grown = Comforts().textScale;
    return PanelFit(room, size, grown > 1 ? size / grown / 2 : size, right);
}

void MainWindow::changeEvent(QEvent* event)
{
    // Its children say their own words again; what names the keys and the
    // help's place are the window's.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(AppTitle());
        tellKeys();
        focus_->follow();
    }
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The ending closes the window itself and asks nothing.
    if (!quit_.agree(saveDir_)) {
        event->ignore();
        return;
    }
    // A conversation or a card still running must not go on against a
    // closed window.
    sideBar_->inventoryTimer()->stop();
    stage_.abandon();
    event->accept();
    emit closed();
}

}  // namespace bramble
