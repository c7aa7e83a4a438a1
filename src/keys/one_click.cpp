#include "keys/one_click.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace bramble {

namespace {

class DoubleClickGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Widgets only: a press reaches the window's own handle first, and
        // the widget under the pointer is what would answer.
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            // A key between two presses makes them two clicks: a box the key
            // raised is answered by the next press.
            pressed_ = false;
            if (!swallowing_)
                guarded_ = nullptr;
            return false;
        case QEvent::Show:
            opened(widget);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return mouse(widget, static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    void opened(QWidget* widget)
    {
        if (!widget->isWindow() || !pressed_)
            return;
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip)
            return;  // a menu dropped by a press lives on its release
        guarded_ = widget;
        openedAfter_ = lastPress_;
        openedAt_ = pressedAt_;
        button_ = lastButton_;
        swallowing_ = false;
    }

    bool mouse(QWidget* widget, QMouseEvent* event)
    {
        const bool press = event->type() != QEvent::MouseButtonRelease;
        bool swallow = false;
        if (guarded_ && widget->window() == guarded_) {
            if (swallowing_) {
                swallow = true;
                if (!press && event->button() == button_)
                    guarded_ = nullptr;  // the double-click is over
            } else if (press) {
                // The same button again within the double-click time of the
                // press the window opened after: the second half of it.
                // And near it, as the window system counts a double-click: a
                // quick press elsewhere (a window's close control, say) is a
                // click of its own.
                const qint64 since = qint64(event->timestamp()) - qint64(openedAfter_);
                const QStyleHints* hints = QGuiApplication::styleHints();
                if (event->button() == button_ && since >= 0 && since < hints->mouseDoubleClickInterval() &&
                    (event->globalPosition() - openedAt_).manhattanLength() <= hints->mouseDoubleClickDistance())
                    swallow = swallowing_ = true;
                else
                    guarded_ = nullptr;
            }
        }
        if (press && !swallow) {
            // A press made up by the game itself (the pad's) has no time and
            // is never half of a double-click.
            pressed_ = event->timestamp() != 0;
            lastPress_ = event->timestamp();
            lastButton_ = event->button();
            pressedAt_ = event->globalPosition();
        }
        return swallow;
    }

    bool pressed_ = false;
    quint64 lastPress_ = 0;  // the window system's time of the last press
    Qt::MouseButton lastButton_ = Qt::NoButton;
    QPointF pressedAt_;  // and where on the screen
    QPointer<QWidget> guarded_;  // the window opened after it
    quint64 openedAfter_ = 0;
    QPointF openedAt_;
    Qt::MouseButton button_ = Qt::NoButton;
    bool swallowing_ = false;
};

}  // namespace

void IgnoreTheRestOfADoubleClick(QApplication& app) { app.installEventFilter(new DoubleClickGuard(&app)); }

}  // namespace bramble
