#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

#include "core/clock.h"
#include "core/pause.h"
#include "interaction/saving.h"
#include "interaction/actions.h"
#include "interaction/movement.h"
#include "story/hints.h"
#include "story/story.h"
#include "window/arrow_box.h"
#include "window/caption_bar.h"
#include "window/conversation_log.h"
#include "window/desktop.h"
#include "window/hint_book.h"
#include "window/floor_view.h"
#include "window/spoken_lines.h"
#include "window/fonts.h"
#include "window/message_box.h"
#include "window/panel_place.h"
#include "window/picture_store.h"
#include "window/player_actions.h"
#include "window/preferences.h"
#include "window/talk_box.h"

namespace bramble {

namespace {

constexpr int kSideBarWidth = 1620;  // twips
constexpr int kInventoryRefreshMs = 2500;
constexpr int kSlotLeft = 105;       // twips, inside the slot area
// The arrows' order in the arrow box.
constexpr PlayerAction kExitActions[4] = {PlayerAction::ExitUpLeft, PlayerAction::ExitDownLeft,
                                          PlayerAction::ExitUpRight, PlayerAction::ExitDownRight};

QPalette blackPalette(QColor text = Qt::white)
{
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, text);
    return pal;
}

// The side bar's buttons answer a click once: left to Qt, the second press
// of a double-click presses a button again.
class SideButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace

MainWindow::MainWindow(GameState& state, Random& random, Clock& clock, QWidget* parent)
    : QWidget(parent), session_(state, *this, random, clock, StoryAnswers()), saveDir_(SaveDirectory())
{
    setWindowTitle(QStringLiteral("Pelwin's Bramblecap"));
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("main")));
    setAutoFillBackground(true);
    setPalette(blackPalette());
    resize(ToPixels(8880), ToPixels(6795));

    floor_ = new FloorView(this);
    buildSideBar();
    arrows_ = new ArrowBox(this);
    arrows_->setCursor(PictureStore::instance().pointerCursor(0));
    talk_ = new TalkBox(this);

    connect(talk_, &TalkBox::continueClicked, this, &MainWindow::continueClicked);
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
        if (self && !gone() && hints_->isVisible())
            refreshHints();
    });

    // The talk as it goes: kept in the log, and read aloud once asked.
    log_ = new ConversationLog(this);
    connect(this, &MainWindow::lineSaid, log_, &ConversationLog::follow);
    hints_ = new HintBook(this);
    // Beside the floor: the log to the right, the book to the left, each
    // clear of the other. The names are the ones their places are kept by.
    log_->setObjectName(QStringLiteral("conversation"));
    hints_->setObjectName(QStringLiteral("hints"));
    log_->setPlacer([this](QSize size) { return panelPlace(size, true, hints_); });
    hints_->setPlacer([this](QSize size) { return panelPlace(size, false, log_); });

    // Keys reach the window itself: nothing inside takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    // Ctrl+Q (or whatever quits) asks as the close control does, also with
    // a panel's focus on the game.
    for (QKeyCombination key : bindings_.keys(PlayerAction::Quit))
        new QShortcut(QKeySequence(key), this, this, &QWidget::close);
    itemScroll_->setFocusPolicy(Qt::NoFocus);
    pan_->setFocusPolicy(Qt::NoFocus);
    auto keyTip = [this](PlayerAction action) {
        QStringList names;
        for (QKeyCombination key : bindings_.keys(action)) {
            const QString name = KeyName(key);
            names << (name.startsWith(QLatin1String("Keypad ")) ? name.mid(7) + QStringLiteral(" on the keypad") : name);
        }
        names.removeDuplicates();
        return QStringLiteral("Key: ") + names.join(QStringLiteral(", "));
    };
    actions_[0]->setToolTip(keyTip(PlayerAction::Look));
    actions_[1]->setToolTip(keyTip(PlayerAction::Take));
    actions_[2]->setToolTip(QStringLiteral("Talk / Use\n") + keyTip(PlayerAction::Interact));
    use_->setToolTip(keyTip(PlayerAction::Use));
    for (int i = 0; i < 4; ++i)
        arrows_->arrow(i)->setToolTip(keyTip(kExitActions[i]));

    // The plain system arrow until an action button or the inventory gives
    // the window a picture of its own.
    setCursor(Qt::ArrowCursor);
    itemTimer_.setInterval(kInventoryRefreshMs);
    connect(&itemTimer_, &QTimer::timeout, this, [this] { RefreshInventory(session_); });
    applyScale();
    layOut();
}

MainWindow::~MainWindow()
{
    abandoned_ = true;
    if (scene_)
        scene_->abandon();
    // Never leave the program with the hourglass if the window goes mid-wait.
    while (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
}

bool MainWindow::open()
{
    if (!OpenGame(session_))
        return false;
    layOut();
    // What the player carries shows with the room, not at the first tick;
    // the pointer stays the plain arrow until then, as the window opened.
    ShowInventory(ComputeInventory(session_));
    itemTimer_.start();
    return true;
}

void MainWindow::buildSideBar()
{
    PictureStore& store = PictureStore::instance();
    sideBar_ = new QWidget(this);
    sideBar_->setAutoFillBackground(true);
    sideBar_->setPalette(blackPalette());
    sideBar_->setCursor(store.pointerCursor(0));

    static const char* const captions[3] = {"Look", "Take", "Interact"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new SideButton(QString::fromLatin1(captions[i]), sideBar_);
        b->setCursor(store.pointerCursor(i + 1));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { ChooseAction(session_, i); });
        actions_[i] = b;
    }

    const QPalette framePal = blackPalette(FromBgr(0x00FFC0C0));
    objectFrame_ = new QGroupBox(QStringLiteral("Current Object"), sideBar_);
    objectFrame_->setPalette(framePal);
    // The current object is drawn at the frame's size, not stretched from
    // the small slot picture, so it stays sharp.
    currentItem_ = new PictureButton(
        [this](QSize box, qreal dpr) {
            return inventory_.current >= 0 ? PictureStore::instance().item(inventory_.current, dpr, box) : QImage();
        },
        objectFrame_);
    use_ = new SideButton(QStringLiteral("Use"), objectFrame_);
    use_->setFocusPolicy(Qt::NoFocus);
    connect(use_, &QPushButton::clicked, this, [this] { ChooseUse(session_); });

    inventoryFrame_ = new QGroupBox(QStringLiteral("Inventory"), sideBar_);
    inventoryFrame_->setPalette(framePal);
    slots_ = new QWidget(inventoryFrame_);
    slots_->setAutoFillBackground(true);
    QPalette slotPal;
    slotPal.setColor(QPalette::Window, FromBgr(0x00400000));
    slots_->setPalette(slotPal);
    for (int k = 0; k < 16; ++k) {
        auto* pic =
            new PictureButton([k](QSize box, qreal dpr) { return PictureStore::instance().item(k, dpr, box); }, slots_);
        // One column at 720-twip steps until the first refresh places them.
        pic->move(ToPixels(kSlotLeft), ToPixels(120 + kSlotHeight * k));
        pic->hide();
        // Choosing the current object stays possible during a conversation.
        connect(pic, &PictureButton::clicked, this, [this, k] { SelectItem(session_, k); });
        itemPics_[static_cast<std::size_t>(k)] = pic;
    }
    itemScroll_ = new QScrollBar(Qt::Vertical, inventoryFrame_);
    itemScroll_->setRange(0, kItemScrollMax);
    itemScroll_->setSingleStep(1);
    itemScroll_->setPageStep(10);
    // valueChanged also comes while the thumb is dragged: the column follows it.
    connect(itemScroll_, &QScrollBar::valueChanged, this, [this](int value) { ScrollInventory(session_, value); });
    // The arrows move the column by a whole item, where the bar's step of 1
    // would move it by a pixel or two.
    connect(itemScroll_, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderSingleStepSub)
            itemScroll_->setSliderPosition(ScrollByItems(itemScroll_->value(), inventory_.count,
                                                         action == QAbstractSlider::SliderSingleStepAdd ? 1 : -1));
    });
    // So does each notch of the wheel, over the bar or the slots.
    itemScroll_->installEventFilter(this);
    slots_->installEventFilter(this);
    for (PictureButton* pic : itemPics_)
        pic->installEventFilter(this);

    pan_ = new QScrollBar(Qt::Horizontal, sideBar_);
    pan_->setRange(-1, 1);
    pan_->setPageStep(1);
    pan_->setValue(0);
    pan_->setCursor(store.panCursor());
    connect(pan_, &QScrollBar::valueChanged, this, [this] { layOut(); });

    save_ = new SideButton(QStringLiteral("Save Game"), sideBar_);
    save_->setFocusPolicy(Qt::NoFocus);
    connect(save_, &QPushButton::clicked, this, [this] { SaveOnRequest(session_, saveDir_); });
}

void MainWindow::placeSideBar()
{
    const Scale& s = scale_;
    for (int i = 0; i < 3; ++i) {
        actions_[i]->setFont(s.font(13.5));
        actions_[i]->setGeometry(s.rect(120, 120 + 480 * i, 1335, 375));
    }
    objectFrame_->setGeometry(s.rect(120, 1560, 1335, 1815));
    currentItem_->setGeometry(s.rect(120, 240, 1065, 1065));
    use_->setFont(s.font(13.5));
    use_->setGeometry(s.rect(120, 1335, 1095, 360));
    inventoryFrame_->setGeometry(s.rect(120, 3480, 1335, 2415));
    slots_->setGeometry(s.rect(90, 240, 990, kSlotAreaHeight));
    for (PictureButton* pic : itemPics_)
        pic->resize(s.size(kSlotHeight, kSlotHeight));
    itemScroll_->setGeometry(s.rect(1125, 240, 135, kSlotAreaHeight));
    pan_->setGeometry(s.rect(120, 6000, 1335, 255));
    save_->setGeometry(s.rect(120, 6360, 1335, 255));
}

void MainWindow::setRevealing(bool on)
{
    floor_->setReveal(on);
    arrows_->setHighlighted(on);
}

void MainWindow::setPreferences(Preferences* preferences)
{
    preferences_ = preferences;
    if (preferences_ && preferences_->readAloud() && !(speech_ && speech_->isOn())) {
        if (!speech_)
            setSpokenLines(new SpokenLines);
        speech_->toggle();
    }
    // The log and the book open where the player last put them.
    for (FloatingPanel* panel : {static_cast<FloatingPanel*>(log_), static_cast<FloatingPanel*>(hints_)}) {
        disconnect(panel, &FloatingPanel::placeChosen, this, nullptr);
        if (!preferences_)
            continue;
        panel->keepPlace(preferences_->panelPlace(panel->objectName()));
        connect(panel, &FloatingPanel::placeChosen, this,
                [this, panel](QPoint offset) { preferences_->setPanelPlace(panel->objectName(), offset); });
    }
}

void MainWindow::showFillingScreen()
{
    // The window asks for the area through its states, and whatever manages
    // windows answers with the size: a Wayland compositor ends a program
    // that sets another one itself. Only on X11 with nothing to answer does
    // the window take the area itself.
    fillsItself_ = NoWindowManager();
    askForArea(preferences_ && preferences_->fullScreen());
    show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (watched == itemScroll_ || watched == slots_ || watched->parent() == slots_)) {
        // A notch is 120; a fine wheel or a touch pad sends parts of one.
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches != 0)
            itemScroll_->setValue(ScrollByItems(itemScroll_->value(), inventory_.count, -notches));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::toggleFullScreen()
{
    const bool full = !isFullScreen();
    askForArea(full);
    if (preferences_)
        preferences_->setFullScreen(full);
}

void MainWindow::askForArea(bool full)
{
    // Full screen lies over the maximised state rather than in its place,
    // so that leaving it changes one state alone. Changed together, the
    // two reach a compositor in an order that some answer with a
    // maximised size of nothing, and then refuse the window its own.
    setWindowState(full ? Qt::WindowMaximized | Qt::WindowFullScreen : Qt::WindowMaximized);
    if (fillsItself_)
        setGeometry(full ? screen()->geometry() : screen()->availableGeometry());
}

void MainWindow::toggleHelp()
{
    if (!help_) {
        auto* panel = new QLabel(this);
        // The keys and the pad's buttons as they are bound now, in the
        // table's words.
        auto rows = [](const std::vector<HelpLine>& lines) {
            QString out;
            for (const HelpLine& line : lines)
                out += QStringLiteral("<tr><td style='padding-right:14px'><b>%1</b></td><td>%2</td></tr>")
                           .arg(line.controls.toHtmlEscaped(), line.help.toHtmlEscaped());
            return out;
        };
        panel->setTextFormat(Qt::RichText);
        // One table, so the pad's lines line up with the keys'.
        panel->setText(QStringLiteral("<p><b>Keys</b></p><table cellspacing='2'>%1"
                                      "<tr><td colspan='2' style='padding-top:10px'><b>Pad</b></td></tr>%2</table>")
                           .arg(rows(KeyHelp(bindings_)), rows(PadHelp(bindings_))));
        panel->setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, QColor(0, 0, 48));
        pal.setColor(QPalette::WindowText, FromBgr(0x00FFC0C0));
        panel->setPalette(pal);
        panel->setFrameStyle(QFrame::Box);
        help_ = panel;
        help_->hide();
    }
    help_->setVisible(!help_->isVisible());
    placeHelp();
}

void MainWindow::placeHelp()
{
    if (!help_ || !help_->isVisible())
        return;
    help_->setFont(scale_.font(9));
    help_->setMargin(scale_.px(180));
    help_->adjustSize();
    const int sideW = scale_.px(kSideBarWidth);
    help_->move(sideW + (width() - sideW - help_->width()) / 2, (talk_->y() - help_->height()) / 2);
    help_->raise();
}

void MainWindow::toggleScaleToFit()
{
    SetScalingToFit(!ScalingToFit());
    layOut();
    if (preferences_)
        preferences_->setScaleToFit(ScalingToFit());
}

void MainWindow::toggleLog() { log_->toggle(); }

void MainWindow::askForHint()
{
    // A page behind the story turns first, and that F3 gives no hint: the
    // player asked about the goal on the page, and it is done.
    const bool turned = refreshHints();
    if (hints_->isVisible()) {
        if (!turned)
            hints_->askMore();
        return;
    }
    hints_->open();
}

QPoint MainWindow::panelPlace(QSize size, bool right, const QWidget* other) const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int sideW = scale_.px(kSideBarWidth);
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
    return PanelPlace(room, size, right);
}

bool MainWindow::refreshHints()
{
    const StoryState& story = StoryToSave(session_);
    return hints_->setPage(CurrentGoal(story), StorySoFar(story));
}

void MainWindow::setSpokenLines(SpokenLines* lines)
{
    delete speech_;
    speech_ = lines;
    speech_->setParent(this);
    connect(this, &MainWindow::lineSaid, speech_, &SpokenLines::follow);
    connect(speech_, &SpokenLines::unavailable, this, &MainWindow::tellNoVoice);
}

void MainWindow::tellNoVoice(const QString& why)
{
    // A conversation keeps the talk box to its end: the notice goes to the
    // log now and takes the box when the talk is over.
    if (waitCursors_ > 0 || waiting()) {
        log_->add(why, kNarrator, kNarratorColour);
        heldNotice_ = why;
        return;
    }
    NarratorLine(*this, why);
}

void MainWindow::toggleSpeech()
{
    if (!speech_)
        setSpokenLines(new SpokenLines);  // the engine starts only now
    const bool on = speech_->toggle();
    if (preferences_)
        preferences_->setReadAloud(on);
}

bool MainWindow::event(QEvent* event)
{
    // A held action (Tab: the hotspots) lasts from its press to its
    // release, and its key moves no focus.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<PlayerAction> action = bindings_.forKey(key->keyCombination());
        if (action && RowOf(*action).held) {
            if (!key->isAutoRepeat())
                act(*action, event->type() == QEvent::KeyPress);
            return true;
        }
    }
    return QWidget::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    const std::optional<PlayerAction> action = bindings_.forKey(event->keyCombination());
    // Quitting is the shortcut's, which has the key before it comes here.
    if (!action || *action == PlayerAction::Quit) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!(event->isAutoRepeat() && RowOf(*action).once))
        act(*action);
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
    case A::GoOn:
        if (waiting())
            continueClicked();
        return;
    case A::PreviousObject: StepSelectedItem(session_, -1); return;
    case A::NextObject: StepSelectedItem(session_, +1); return;
    case A::Reveal: setRevealing(down); return;
    case A::Help: toggleHelp(); return;
    case A::Log: toggleLog(); return;
    case A::ReadAloud: toggleSpeech(); return;
    case A::HintBook: askForHint(); return;
    case A::ScaleToFit: toggleScaleToFit(); return;
    case A::FullScreen: toggleFullScreen(); return;
    case A::Quit: close(); return;
    case A::Dismiss:
        // What floats over the game goes first; then the full screen.
        if ((help_ && help_->isVisible()) || log_->isVisible() || hints_->isVisible()) {
            if (help_)
                help_->hide();
            if (log_->isVisible())
                log_->toggle();
            hints_->hide();
        } else if (isFullScreen()) {
            toggleFullScreen();
        }
        return;
    case A::Point:
    case A::StepThings:
    case A::StepFloor:
    case A::Click:
    case A::GoOnOrBack: return;  // the pad's own
    }
}

void MainWindow::layOut()
{
    const Scale fit = FitScale(kGameArea, size());
    if (fit != scale_) {
        scale_ = fit;
        applyScale();
    }
    const int sideW = scale_.px(kSideBarWidth);
    sideBar_->setGeometry(0, 0, sideW, height());
    floor_->setGeometry(rect());
    floor_->positionFloorTiles(floorOriginX(), 0);
    talk_->setGeometry(sideW, height() - talk_->boxHeight(), width() - sideW, talk_->boxHeight());
    arrows_->move(sideW, talk_->y() - arrows_->height());
    floor_->lower();
    placeHelp();
}

int MainWindow::floorOriginX() const
{
    return FloorOriginX(scale_.twips(width()), kSideBarWidth, pan_->value());
}

void MainWindow::applyScale()
{
    SetWindowScale(this, scale_);
    // What has no face of its own (the frames' titles, Save Game) takes
    // the window's.
    setFont(scale_.font(8));
    placeSideBar();
    ShowInventory(inventory_);
    floor_->setScale(scale_);
    talk_->setScale(scale_);
    arrows_->setScale(scale_);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void MainWindow::Say(int slot, const QString& text, Speaker who, const QString& name, Bgr colour)
{
    talk_->say(slot, text, name, colour);
    emit lineSaid(slot, text, who, name, colour);
}

void MainWindow::SetPointer(Pointer pointer)
{
    pointer_ = pointer;
    PictureStore& store = PictureStore::instance();
    switch (pointer.picture) {
    case Pointer::System: setCursor(Qt::ArrowCursor); break;
    case Pointer::Arrow: setCursor(store.pointerCursor(0)); break;
    case Pointer::Eye: setCursor(store.pointerCursor(1)); break;
    case Pointer::OpenHand: setCursor(store.pointerCursor(2)); break;
    case Pointer::PointingHand: setCursor(store.pointerCursor(3)); break;
    case Pointer::Item: setCursor(store.itemCursor(pointer.item)); break;
    }
}

PointerStyle MainWindow::BeginWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitCursors_;
    talk_->setMarkerVisible(true);
    return pointerStyle_;
}

void MainWindow::EndWait(PointerStyle saved)
{
    // Only the style comes back: the picture is whatever the player chose
    // meanwhile.
    pointerStyle_ = saved;
    if (saved == PointerStyle::Plain)
        setCursor(Qt::ArrowCursor);
    if (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
    talk_->setMarkerVisible(false);
    if (waitCursors_ == 0 && !heldNotice_.isEmpty()) {
        // Already in the log: the talk box only.
        talk_->say(0, QString(), QString(), 0);
        talk_->say(1, std::exchange(heldNotice_, QString()), kNarrator, kNarratorColour);
    }
}

bool MainWindow::WaitForContinue()
{
    if (gone() || waitLoop_)
        return false;
    QPointer<MainWindow> self(this);
    QEventLoop loop;
    waitLoop_ = &loop;
    continued_ = false;
    loop.exec();
    if (!self)
        return false;  // the window went while we waited: stop the script
    waitLoop_ = nullptr;
    return !gone();
}

void MainWindow::continueClicked()
{
    if (!waitLoop_ || continued_)
        return;
    // The floor, the props and the arrows stay shut until the script has
    // taken up its story again: a click queued behind this one must not
    // start a second script inside the first.
    continued_ = true;
    waitLoop_->quit();
    emit continued();
}

bool MainWindow::Sleep(double seconds)
{
    if (gone())
        return false;
    repaint();  // what the script has just changed shows during the pause
    Pause(session_.clock, seconds);
    return !gone();
}

std::optional<Answer> MainWindow::Ask(const QString& text, const QString& title, Buttons buttons)
{
    if (gone())
        return std::nullopt;
    QPointer<MainWindow> self(this);
    const Answer answer = AskBox(this, text, title, buttons);
    if (!self || gone())
        return std::nullopt;
    return answer;
}

bool MainWindow::PlayCard(int part)
{
    if (gone() || scene_)
        return false;
    if (!makeCard_)
        return true;
    QPointer<MainWindow> self(this);
    CardView* scene = makeCard_(session_.clock, session_.random);
    scene_ = scene;
    const bool dismissed = scene->play(part);
    delete scene;
    if (!self)
        return false;
    scene_ = nullptr;
    return dismissed && !gone();
}

bool MainWindow::ShakeFloor(const std::array<double, 11>& jitter)
{
    if (gone())
        return false;
    // One display frame per layout, painted at once: the shake lasts about
    // a fifth of a second, and no click can start anything meanwhile.
    shaking_ = true;
    const int x = floorOriginX();
    for (double dx : jitter) {
        floor_->positionFloorTiles(static_cast<int>(std::lround(x + dx)), 0);
        floor_->repaint();
        session_.clock.SleepMs(kFastTickMs);
    }
    floor_->positionFloorTiles(x, 0);
    floor_->repaint();
    shaking_ = false;
    return !gone();
}

void MainWindow::ShowRoom(const RoomView& view)
{
    floor_->showRoom(view);
    arrows_->setVisibleArrows(view.arrows);
    if (hints_->isVisible())
        refreshHints();
}

void MainWindow::ShowInventory(const InventoryView& view)
{
    std::array<bool, 16> shown{};
    for (int n = 0; n < view.count; ++n) {
        const InventoryView::Slot& slot = view.column[static_cast<std::size_t>(n)];
        PictureButton* pic = itemPics_[static_cast<std::size_t>(slot.item & 15)];
        pic->move(scale_.px(kSlotLeft), scale_.px(slot.top));
        pic->show();
        shown[static_cast<std::size_t>(slot.item & 15)] = true;
    }
    for (int k = 0; k < 16; ++k)
        if (!shown[static_cast<std::size_t>(k)])
            itemPics_[static_cast<std::size_t>(k)]->hide();
    if (view.current != inventory_.current)
        currentItem_->update();
    inventory_ = view;
    if (hints_->isVisible())
        refreshHints();  // given and taken things change the goal
}

void MainWindow::EndGame()
{
    ending_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The ending closes the window itself and asks nothing.
    if (abandoned_ || (!ending_ && !MayQuit(session_, saveDir_))) {
        event->ignore();
        return;
    }
    // A conversation or a card still running must not go on against a
    // closed window.
    abandoned_ = true;
    itemTimer_.stop();
    if (waitLoop_)
        waitLoop_->quit();
    if (scene_)
        scene_->abandon();
    event->accept();
    emit closed();
}

}  // namespace bramble
