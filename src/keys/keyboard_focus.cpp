/*
 * Watches every top-level window of the application show and hide, keeping the shown ones newest
 * last, and after each change gives the keyboard to the active modal dialog or else to the newest
 * window still visible. Popups and tool tips are left out, so a menu never takes the keyboard. The
 * activation waits for a zero-delay timer, once the change has reached the window system.
 */
#include "keys/keyboard_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace bramble {

namespace {

class KeyboardFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return false;
        // Takes the window and any destroyed ones out first, so a window shown again moves to the
        // end and a hidden one leaves the list.
        std::erase_if(shown_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
        if (event->type() == QEvent::Show)
            shown_.push_back(window);
        // Once the window system has the change: a window must be mapped to
        // take the keyboard.
        QTimer::singleShot(0, this, [this] { giveKeyboard(); });
        return false;
    }

private:
    void giveKeyboard()
    {
        // A modal dialog wins over the newest shown window: it alone takes input.
        QWidget* target = QApplication::activeModalWidget();
        if (!target) {
            // Hidden or destroyed windows drop out, so the back is the newest one still up.
            std::erase_if(shown_, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
            if (!shown_.empty())
                target = shown_.back();
        }
        if (target && target->isVisible() && !target->isActiveWindow())
            target->activateWindow();
    }

    std::vector<QPointer<QWidget>> shown_;  // the newest last
};

}  // namespace

void KeepKeyboardWithTheGame(QApplication& app)
{
    // The returned filter is not kept: as a child of the application, it lives as long as the
    // application does.
    if (QApplication::platformName() == QLatin1String("xcb"))
        KeyboardFollowsTheWindows(app);
}

QObject* KeyboardFollowsTheWindows(QApplication& app)
{
    auto* follower = new KeyboardFollower(&app);
    app.installEventFilter(follower);
    return follower;
}

}  // namespace bramble
