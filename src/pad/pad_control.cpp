#include "pad/pad_control.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "game_window/main_window.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "pad/onscreen_keyboard.h"
#include "panels/floating_panel.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"

namespace bramble {

namespace {

QPoint directionOf(PadButton button)
{
    switch (button) {
    case PadButton::Up: case PadButton::TiltUp: return {0, -1};
    case PadButton::Down: case PadButton::TiltDown: return {0, 1};
    case PadButton::Left: case PadButton::TiltLeft: return {-1, 0};
    case PadButton::Right: case PadButton::TiltRight: return {1, 0};
    default: return {};
    }
}

// The d-pad steps between the things to click, the right stick over the
// floor's tiles: a room has a few dozen things and up to two hundred tile
// halves, which would stand between the things at every step.
TargetLayer layerOf(std::optional<PlayerAction> action)
{
    return action == PlayerAction::StepFloor ? TargetLayer::Floor : TargetLayer::Things;
}

}  // namespace

PadControl::PadControl(Gamepad& pad, QObject* parent) : QObject(parent), pad_(pad)
{
    pointer_ = QCursor::pos();
    ownPointer_ = !SystemPointerMoves(QGuiApplication::platformName());
    connect(&pad_, &Gamepad::pressed, this, &PadControl::press);
    connect(&pad_, &Gamepad::released, this, &PadControl::release);
    connect(&pad_, &Gamepad::leaning, this, &PadControl::lean);
    connect(&pad_, &Gamepad::rested, this, &PadControl::rest);
    connect(&pad_, &Gamepad::plugged, this, &PadControl::plugged);
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        step(repeating_, repeatingOn_);
        repeat_.start(kRepeatMs);
    });
    if (pad_.connected() > 0)
        plugged(pad_.connected());
}

PadControl::~PadControl()
{
    if (watching_)
        qApp->removeEventFilter(this);
    delete keyboard_.data();
    delete drawn_.data();
}

void PadControl::setOwnPointer(bool own)
{
    ownPointer_ = own;
    showPointer();
}

QString PadControl::offeredName()
{
    //: A name the New Game dialog's name box is given when a pad's player
    //: comes to it, so they need not type one: a player's name, short.
    return tr("Traveller");
}

std::optional<ClickTarget> PadControl::target() const
{
    if (!resting_.widget)
        return std::nullopt;
    const QList<ClickTarget> targets = ClickTargets(windowInCharge());
    const int i = IndexOf(targets, resting_);
    if (i < 0)
        return std::nullopt;
    return targets[i];
}

QWidget* PadControl::windowInCharge() const
{
    if (keyboard_ && keyboard_->isVisible())
        return keyboard_;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A scene covers the screen; a window manager may leave another window
    // active beneath it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        auto* scene = qobject_cast<StartupScene*>(w);
        auto* dream = qobject_cast<IntroScene*>(w);
        if ((scene && scene->playing() && scene->isVisible()) || (dream && dream->running() && dream->isVisible()))
            return w;
    }
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : windows)
        if (w->isVisible() && (qobject_cast<MainWindow*>(w) || qobject_cast<TitleMenu*>(w) || qobject_cast<AboutBox*>(w)))
            return w;
    return nullptr;
}

void PadControl::plugged(int count)
{
    const bool watch = count > 0;
    if (watch == watching_)
        return;
    // Windows coming and going, and a mouse taking over, matter only while
    // a pad is there.
    watching_ = watch;
    if (watch) {
        qApp->installEventFilter(this);
        pointer_ = QCursor::pos();
        inCharge_ = windowInCharge();
    } else {
        qApp->removeEventFilter(this);
        repeat_.stop();
        driving_ = false;
        showPointer();
    }
}

bool PadControl::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && !checkQueued_) {
            checkQueued_ = true;
            QTimer::singleShot(0, this, &PadControl::checkWindows);
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        // The window moved, or the window system has it on the screen now:
        // where it stands may have changed, and with it every target.
        if (driving_ && !aimQueued_ && resting_.widget && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && resting_.widget->window() == watched) {
            aimQueued_ = true;
            QTimer::singleShot(0, this, &PadControl::aimAgain);
        } else if (driving_ && !aimQueued_ && resting_.widget && watched->isWindowType() &&
                   resting_.widget->window()->windowHandle() == watched) {
            aimQueued_ = true;
            QTimer::singleShot(0, this, &PadControl::aimAgain);
        }
        break;
    case QEvent::MouseMove:
        if (driving_ && event->spontaneous()) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // A pixel or two either way: screens scaled by odd factors round.
            const bool ours = std::any_of(warped_.begin(), warped_.end(),
                                          [at](QPoint p) { return (p - at).manhattanLength() <= 2; });
            if (!ours) {
                // A mouse moved: it has the pointer until the pad is used again.
                driving_ = false;
                pointer_ = at;
                resting_ = {};
                showPointer();
            }
        }
        break;
    default: break;
    }
    return false;
}

void PadControl::checkWindows()
{
    checkQueued_ = false;
    QWidget* window = windowInCharge();
    if (window != inCharge_)
        meet(window);
}

bool PadControl::meet(QWidget* window)
{
    if (inCharge_ && resting_.widget && resting_.widget->window() == inCharge_) {
        std::erase_if(left_, [this](const ClickTarget& t) { return !t.widget || t.widget->window() == inCharge_; });
        left_.push_back(resting_);
    }
    inCharge_ = window;
    resting_ = {};
    if (!window || !driving_)
        return false;
    if (auto* dialog = qobject_cast<NewGameDialog*>(window); dialog && dialog->nameBox()->text().isEmpty()) {
        dialog->nameBox()->setText(offeredName());
        dialog->nameBox()->selectAll();
    }
    const QList<ClickTarget> targets = ClickTargets(window);
    for (const ClickTarget& before : left_) {
        if (const int i = IndexOf(targets, before); i >= 0) {
            settle(targets[i]);
            return true;
        }
    }
    const int i = preferred(window, targets);
    if (i >= 0) {
        settle(targets[i]);
    } else {
        // Nothing to aim at (a card, the dream): the middle, where a click
        // reaches the window and a card's captions come to rest.
        moveTo(window->geometry().center());
    }
    return true;
}

int PadControl::preferred(QWidget* window, const QList<ClickTarget>& targets) const
{
    if (targets.isEmpty())
        return -1;
    // What the keyboard would act on: the box to type in, a box's default
    // answer, the list's current row.
    if (QWidget* focus = window->focusWidget()) {
        int row = -1;
        if (auto* list = qobject_cast<QAbstractItemView*>(focus))
            row = std::max(0, list->currentIndex().row());
        const int i = IndexOf(targets, ClickTarget{focus, row, {}});
        if (i >= 0)
            return i;
    }
    for (int i = 0; i < targets.size(); ++i) {
        auto* button = qobject_cast<QPushButton*>(targets[i].widget.data());
        if (button && button->isDefault())
            return i;
    }
    return 0;
}

void PadControl::press(PadButton button)
{
    // A pad in the hand of someone working in another program leaves the
    // game alone.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    // In a window it has not met yet, the pad first points where the
    // keyboard would act, and a d-pad press shows no more. Taken up again
    // after the mouse, it starts where the mouse left the pointer.
    const bool newWindow = windowInCharge() != inCharge_;
    driving_ = true;
    QWidget* window = windowInCharge();
    const bool placed = newWindow && meet(window);
    if (!window)
        return;
    auto* main = qobject_cast<MainWindow*>(window);
    // The log and the hint book float over the game and hand its keys on
    // to it: the pad's buttons go the same way.
    if (!main && qobject_cast<FloatingPanel*>(window) && window->parentWidget())
        main = qobject_cast<MainWindow*>(window->parentWidget()->window());
    const std::optional<PlayerAction> action = bindings_.forPad(button);
    if (!action)
        return;
    switch (*action) {
    case PlayerAction::Click: clickDown(); return;
    case PlayerAction::GoOnOrBack: goBack(window); return;
    case PlayerAction::Quit: askQuit(window); return;
    case PlayerAction::StepThings:
    case PlayerAction::StepFloor:
        repeating_ = directionOf(button);
        repeatingOn_ = layerOf(action);
        if (!placed)
            step(repeating_, repeatingOn_);
        repeat_.start(kRepeatDelayMs);
        return;
    default: break;
    }
    // The title has no help: Back asks for the settings there.
    if (auto* title = qobject_cast<TitleMenu*>(window); title && *action == PlayerAction::Help) {
        emit title->settingsRequested();
        return;
    }
    if (!main)
        return;  // the rest are the game's own
    // Held as Tab is held: the hotspots show until it is let go.
    if (RowOf(*action).held)
        revealingIn_ = main;
    main->act(*action);
}

void PadControl::release(PadButton button, bool unplugged)
{
    if (button == PadButton::South)
        clickUp(unplugged);
    else if (const std::optional<PlayerAction> action = bindings_.forPad(button); action && RowOf(*action).held) {
        if (auto* main = qobject_cast<MainWindow*>(std::exchange(revealingIn_, nullptr).data()))
            main->act(*action, false);
    } else if (directionOf(button) == repeating_ && layerOf(bindings_.forPad(button)) == repeatingOn_)
        repeat_.stop();
}

void PadControl::clickDown()
{
    // Aim where the target stands now: the title's words tremble, a list
    // may have scrolled.
    if (const std::optional<ClickTarget> now = target())
        moveTo(now->at);
    QWidget* top = windowAt(pointer_);
    pressedIn_ = top;
    pressedBox_ = nullptr;
    if (top)
        if (auto* box = qobject_cast<QLineEdit*>(top->childAt(WindowPoint(top, pointer_))))
            pressedBox_ = box;
    // Twice quickly on the same spot is a double-click, as a mouse's would
    // be: the splash and a card go, and "..." or a prop still answer once.
    // As the window system has it, the second press comes first and the
    // double-click after it: a key of the keys on the screen, pressed in
    // place of its press, typed nothing, and "Anna" came out "Ana".
    const bool twice = lastClick_.isValid() && lastClick_.elapsed() < QApplication::doubleClickInterval() &&
                       (pointer_ - lastClickAt_).manhattanLength() < QApplication::startDragDistance();
    lastClick_.start();
    lastClickAt_ = pointer_;
    clickDown_ = true;
    mouse(QEvent::MouseButtonPress);
    if (twice)
        mouse(QEvent::MouseButtonDblClick);
}

void PadControl::clickUp(bool unplugged)
{
    if (!clickDown_)
        return;
    clickDown_ = false;
    if (unplugged) {
        // The pad went with the button held: the player never let go, so
        // nothing is clicked. The press is ended away from everything it
        // could click, as a mouse dragged off a button before letting go.
        mouse(QEvent::None);
        return;
    }
    mouse(QEvent::MouseButtonRelease);
    QPointer<QLineEdit> box = pressedBox_;
    if (box && box->isVisible() && !keyboard_)
        openKeyboard(box);
}

void PadControl::openKeyboard(QLineEdit* box)
{
    keyboard_ = new OnscreenKeyboard(box);
    connect(keyboard_, &OnscreenKeyboard::finished, this, [this, box = QPointer<QLineEdit>(box)] {
        // Back to the box the keys typed into; the keys go on their own.
        keyboard_ = nullptr;
        inCharge_ = windowInCharge();
        const QList<ClickTarget> targets = ClickTargets(inCharge_);
        if (const int i = IndexOf(targets, ClickTarget{box.data(), -1, {}}); i >= 0 && driving_)
            settle(targets[i]);
    });
    keyboard_->show();
    meet(keyboard_);
}

void PadControl::goBack(QWidget* window)
{
    if (window == keyboard_) {
        keyboard_->close();
    } else if (auto* main = qobject_cast<MainWindow*>(window)) {
        main->act(main->stage().waiting() ? PlayerAction::GoOn : PlayerAction::Dismiss);
    } else if (qobject_cast<AboutBox*>(window)) {
        window->close();  // the credits have no other way out
    } else {
        key(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    }
}

void PadControl::askQuit(QWidget* window)
{
    if (qobject_cast<MainWindow*>(window) || qobject_cast<AboutBox*>(window)) {
        window->close();  // the main window asks first; the credits end the game
    } else if (auto* title = qobject_cast<TitleMenu*>(window)) {
        // The title asks when its own word is clicked.
        settle(ClickTarget{title, 2, ScreenPoint(title, title->word(2).place.center())});
        clickDown();
        clickUp();
    }
}

void PadControl::step(QPoint direction, TargetLayer layer)
{
    if (layer == TargetLayer::Things && stepInList(direction))
        return;
    QWidget* window = windowInCharge();
    // Up and down the inventory as the keys go, the column scrolling along.
    if (auto* main = qobject_cast<MainWindow*>(window); main && layer == TargetLayer::Things && resting_.widget)
        if (const std::optional<ClickTarget> item = main->inventoryStep(resting_, direction)) {
            settle(*item);
            return;
        }
    const QList<ClickTarget> targets = ClickTargets(window);
    int i = IndexOf(targets, resting_);
    if (i < 0) {
        // Not on anything yet: the nearest target within the window, or
        // the one it would begin with.
        const bool inside = window && window->geometry().contains(pointer_);
        i = inside ? NearestTarget(targets, pointer_) : preferred(window, targets);
        if (i >= 0 && !OnLayer(targets[i], layer))
            i = StepToward(targets, pointer_, direction, layer);
    } else {
        i = StepToward(targets, pointer_, direction, layer);
    }
    if (i >= 0)
        settle(targets[i]);
}

bool PadControl::stepInList(QPoint direction)
{
    // Up and down a list row by row, the list scrolling along: rows out of
    // its view are no targets until they are in it.
    auto* list = qobject_cast<QAbstractItemView*>(resting_.widget.data());
    if (!list || resting_.part < 0 || direction.x() != 0 || !list->model() ||
        resting_.widget->window() != windowInCharge())
        return false;
    const int row = resting_.part + direction.y();
    if (row < 0 || row >= list->model()->rowCount(list->rootIndex()))
        return false;  // off its end: on to what lies beyond
    list->scrollTo(list->model()->index(row, 0, list->rootIndex()));
    const QList<ClickTarget> targets = ClickTargets(list->window());
    const int i = IndexOf(targets, ClickTarget{list, row, {}});
    if (i < 0)
        return false;
    settle(targets[i]);
    return true;
}

void PadControl::lean(QPointF stick, double seconds)
{
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    driving_ = true;
    QWidget* window = windowInCharge();
    // Gentle leans move slowly, for aiming; a full lean crosses the screen
    // in about a second.
    const double lean = std::hypot(stick.x(), stick.y());
    glide_ += stick * lean * kFullSpeed * seconds;
    const QPoint whole = glide_.toPoint();
    glide_ -= whole;
    QPoint next = pointer_ + whole;
    if (window) {
        const QRect area = window->geometry();
        next = QPoint(std::clamp(next.x(), area.left(), area.right()), std::clamp(next.y(), area.top(), area.bottom()));
    }
    resting_ = {};
    if (next != pointer_)
        moveTo(next);
}

void PadControl::rest()
{
    const QList<ClickTarget> targets = ClickTargets(windowInCharge());
    if (const int i = NearestTarget(targets, pointer_); i >= 0)
        settle(targets[i]);
}

void PadControl::settle(const ClickTarget& target)
{
    resting_ = target;
    glide_ = {};
    moveTo(target.at);
}

void PadControl::moveTo(QPoint global)
{
    pointer_ = global;
    warped_[nextWarp_] = global;
    nextWarp_ = (nextWarp_ + 1) % warped_.size();
    // The system's pointer shows where the pad points, in the picture the
    // game gives it there; where no program may move it, the pad draws one.
    if (!ownPointer_)
        QCursor::setPos(global);
    mouse(QEvent::MouseMove);
    showPointer();
}

void PadControl::showPointer()
{
    QWidget* window = driving_ && ownPointer_ && watching_ ? windowAt(pointer_) : nullptr;
    if (!window) {
        if (drawn_)
            drawn_->hide();
        return;
    }
    if (!drawn_)
        drawn_ = new PadPointer;
    drawn_->showAt(window, pointer_);
}

void PadControl::aimAgain()
{
    aimQueued_ = false;
    if (!driving_)
        return;
    if (const std::optional<ClickTarget> now = target(); now && now->at != pointer_)
        settle(*now);
}

QWidget* PadControl::windowAt(QPoint global) const
{
    QWidget* window = windowInCharge();
    if (window && window->geometry().contains(global))
        return window;
    return QApplication::topLevelAt(global);
}

void PadControl::mouse(int type)
{
    // No type: a release away from everything, which clicks nothing.
    const bool away = type == QEvent::None;
    const auto kind = away ? QEvent::MouseButtonRelease : static_cast<QEvent::Type>(type);
    // A press and its release go to the same window, as the window system's
    // grab of a real mouse would have them.
    QWidget* top = kind == QEvent::MouseButtonRelease ? pressedIn_.data() : windowAt(pointer_);
    if (!top || !top->windowHandle())
        return;
    const QPointF local = away ? QPointF(-1, -1) : QPointF(WindowPoint(top, pointer_));
    const Qt::MouseButton button = kind == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const bool down = kind == QEvent::MouseButtonPress || kind == QEvent::MouseButtonDblClick ||
                      (kind == QEvent::MouseMove && clickDown_);
    SendMouse(top, kind, local, button, down ? Qt::LeftButton : Qt::NoButton);
}

void PadControl::key(QWidget* to, int key)
{
    QPointer<QWidget> target = to;
    keyEvent(target, QEvent::KeyPress, key);
    keyEvent(target, QEvent::KeyRelease, key);
}

void PadControl::keyEvent(QWidget* to, QEvent::Type type, int key)
{
    if (!to)
        return;
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
}

}  // namespace bramble
