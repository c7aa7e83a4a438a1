#include "panels/held_inside.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include "drawing/desktop.h"
#include "drawing/fonts.h"
#include "panels/panel_place.h"

namespace bramble {

namespace {

bool heldForTests = false;
constexpr char kHeldProperty[] = "bramble_held_inside";

// Under a box: the window that asked takes no click, no wheel and no
// pointer while the box waits, as a modal window keeps them from it.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* host) : QWidget(host)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

// Where a held window goes as it shows and as the window holding it
// changes size; for a box, what it keeps from that window while it waits.
class Holder : public QObject {
public:
    Holder(QWidget* window, QWidget* asker, QWidget* chosen, HeldAs as)
        : QObject(window), window_(window), host_(asker->window()), asker_(asker), chosen_(chosen), as_(as)
    {
        window->installEventFilter(this);
        host_->installEventFilter(this);
        if (as == HeldAs::Modal)
            veil_ = new Veil(host_);
        // Where the keys were outside it last: where they go back once it
        // is answered. A box may take them while it is still being made.
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == host_)
            before_ = focus;
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now != window_ && !window_->isAncestorOf(now) && now->window() == host_)
                before_ = now;
        });
    }

    // A box made for one question goes with its answer: so do its veil and
    // its hold on the game's shortcuts.
    ~Holder() override
    {
        if (veil_)
            giveBack();
        delete veil_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::KeyPress: return enterPressesDefault(static_cast<QKeyEvent*>(event));
            case QEvent::Show: opened(); break;
            case QEvent::Hide: closed(); break;
            case QEvent::Resize:
                if (window_->isVisible())
                    place();
                break;
            default: break;
            }
            return false;
        }
        if (watched != host_)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            if (window_->isVisible())
                place();
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A key the box did not take goes no further than the box: the
            // game beneath must not act on it.
            return waiting() && window_->isAncestorOf(QApplication::focusWidget());
        default: break;
        }
        return false;
    }

private:
    bool waiting() const { return as_ == HeldAs::Modal && window_->isVisible(); }

    // Enter that no button took (the keys in a field, on a choice) presses
    // the dialog's default button, as in a dialog of its own. Qt hands the
    // default back, once the keys have been on another button, only among
    // the buttons of a window, and a held dialog is none: after a Tab round
    // its buttons, Enter in New Game's name did nothing.
    bool enterPressesDefault(const QKeyEvent* key)
    {
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) || !qobject_cast<QDialog*>(window_))
            return false;
        if (!default_)
            return false;
        if (default_->isVisible() && default_->isEnabled())
            default_->click();
        return true;
    }

    void opened()
    {
        if (veil_) {
            veil_->setGeometry(host_->rect());
            veil_->show();
            veil_->raise();
            // The window's own shortcuts (its quit key among them) wait too.
            for (QShortcut* shortcut : host_->findChildren<QShortcut*>()) {
                auto* owner = qobject_cast<QWidget*>(shortcut->parent());
                if (shortcut->isEnabled() && owner != window_ && !window_->isAncestorOf(owner)) {
                    shortcut->setEnabled(false);
                    paused_.append(shortcut);
                }
            }
        }
        if (!default_)
            for (QPushButton* button : window_->findChildren<QPushButton*>())
                if (button->isDefault())
                    default_ = button;
        window_->raise();
        place();
        // Once the window has shown (a dialog sets its own focus as it
        // does), the keys go into it.
        QTimer::singleShot(0, window_, [this] {
            if (as_ == HeldAs::Modal && window_->isVisible() && !window_->isAncestorOf(QApplication::focusWidget()))
                firstFocus()->setFocus(Qt::ActiveWindowFocusReason);
        });
    }

    void closed()
    {
        if (!veil_)
            return;
        veil_->hide();
        giveBack();
    }

    // What a box held of the window that asked goes back to it: its
    // shortcuts, and the keys where they were (never inside the box).
    void giveBack()
    {
        for (const QPointer<QShortcut>& shortcut : paused_)
            if (shortcut)
                shortcut->setEnabled(true);
        paused_.clear();
        if (before_ && before_->isVisible())
            before_->setFocus(Qt::ActiveWindowFocusReason);
    }

    // A box over the middle of what asked; a panel where it stands; each
    // kept whole inside the window.
    void place()
    {
        const QRect inside = host_->rect();
        if (veil_)
            veil_->setGeometry(inside);
        QRect at = window_->geometry();
        if (as_ == HeldAs::Modal) {
            const bool over = asker_ && asker_ != host_ && asker_->isVisible();
            at.moveCenter(over ? QRect(asker_->mapTo(host_, QPoint()), asker_->size()).center() : inside.center());
        }
        window_->move(KeptOn(at, inside));
    }

    // The part the window gave its focus to as it was made (New Game's
    // name), else its default button, else the first in its tab order.
    QWidget* firstFocus() const
    {
        if (chosen_ && window_->isAncestorOf(chosen_) && chosen_->isVisible() && chosen_->isEnabled())
            return chosen_;
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            if (button->isDefault() && button->isVisible())
                return button;
        for (QWidget* w = window_->nextInFocusChain(); w && w != window_; w = w->nextInFocusChain())
            if (window_->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                return w;
        return window_;
    }

    QWidget* window_;
    QWidget* host_;
    QPointer<QWidget> asker_;  // the window that opened it, held inside too or the host itself
    QPointer<QWidget> chosen_;  // what the window gave its focus to as it was made
    HeldAs as_;
    QPointer<Veil> veil_;
    QPointer<QWidget> before_;
    QPointer<QPushButton> default_;  // the dialog's default button as it first opened
    QList<QPointer<QShortcut>> paused_;
};

// The black window over the screen that holds a small window in its middle.
class Stage : public QWidget {
public:
    explicit Stage(QWidget* held) : held_(held)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);
        setWindowTitle(held->windowTitle());
        setWindowIcon(held->windowIcon());
        held->setParent(this, Qt::Widget);
        held->installEventFilter(this);
        // The stage goes with what it holds.
        connect(held, &QObject::destroyed, this, [this] {
            held_ = nullptr;
            hide();
            deleteLater();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == held_) {
            // Shown or hidden by the program as a window would be: the
            // stage with it.
            if (event->type() == QEvent::ShowToParent) {
                if (!isVisible()) {
                    QScreen* screen = held_->screen() ? held_->screen() : QGuiApplication::primaryScreen();
                    ShowOverScreen(this, screen ? screen->geometry() : QRect(0, 0, 800, 600));
                }
                centre();
                held_->setFocus(Qt::ActiveWindowFocusReason);
            } else if (event->type() == QEvent::HideToParent) {
                hide();
            } else if (event->type() == QEvent::Resize) {
                centre();
            } else if (event->type() == QEvent::WindowTitleChange) {
                setWindowTitle(held_->windowTitle());
            }
        }
        return false;
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        centre();
    }

    // The program's close control on the stage is the held window's.
    void closeEvent(QCloseEvent* event) override
    {
        if (held_ && held_->isVisible() && !held_->close()) {
            event->ignore();
            return;
        }
        QWidget::closeEvent(event);
    }

private:
    void centre()
    {
        if (!held_)
            return;
        QRect at = held_->geometry();
        at.moveCenter(rect().center());
        held_->move(at.topLeft());
    }

    QPointer<QWidget> held_;
};

}  // namespace

bool WindowsHeldInside() { return heldForTests || !PlacesOwnWindows(); }

void HoldWindowsInsideForTests(bool held) { heldForTests = held; }

bool HoldInside(QWidget* window, HeldAs as)
{
    if (!WindowsHeldInside() || !window->parentWidget() || HeldInside(window))
        return false;
    QWidget* asker = window->parentWidget();
    // A new parent forgets where the focus was to go.
    QWidget* chosen = window->focusWidget();
    // A window takes its colours and letters from the application, a part
    // of one from what holds it: it keeps those it had as a window (the
    // black of the game around a box would hide the box's black words).
    QPalette colours = window->palette();
    colours.setResolveMask(~QPalette::ResolveMask(0));
    QFont letters = window->font();
    letters.setResolveMask(QFont::AllPropertiesResolved);
    window->setParent(asker->window(), Qt::Widget);
    window->setPalette(colours);
    window->setFont(letters);
    window->setProperty(kHeldProperty, true);
    // A window paints its ground of itself; a part of one, only when told.
    window->setAutoFillBackground(true);
    window->hide();
    new Holder(window, asker, chosen, as);
    return true;
}

bool HeldInside(const QWidget* window) { return window->property(kHeldProperty).toBool(); }

void PutOnStage(QWidget* window)
{
    if (WindowsHeldInside() && window->isWindow())
        new Stage(window);
    else
        CentreOnScreen(window);
    window->window()->winId();
}

}  // namespace bramble
