#include "keys/focus_outline.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace bramble {

namespace {

constexpr int kLine = 2;    // the bright line
constexpr int kDark = 1;    // dark on either side of it
constexpr int kOutside = 0; // between the control and the ring: none, buttons stand close
constexpr int kRing = kOutside + kDark + kLine + kDark;
const QColor kBright(255, 220, 64);  // as the game window's own focus ring

// The ring, over the control's window, letting every click through.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("bramble_focus_outline"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect outer = rect();
        // Only the ring: the control inside shows through untouched.
        for (int n = 0; n < kDark + kLine + kDark; ++n) {
            const QColor c = n < kDark || n >= kDark + kLine ? Qt::black : kBright;
            p.setPen(c);
            p.drawRect(outer.adjusted(n, n, -n - 1, -n - 1));
        }
    }
};

class FocusShower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched->isWidgetType())
                follow(static_cast<QWidget*>(watched));
            break;
        case QEvent::FocusOut:
            if (watched == focused_)
                follow(nullptr);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            if (watched == focused_)
                place();
            break;
        default: break;
        }
        return false;
    }

private:
    void follow(QWidget* w)
    {
        // A window with the focus on itself rings nothing (the game
        // window's keys, the title's words): only a control in one.
        if (w && (w->isWindow() || w->focusPolicy() == Qt::NoFocus || w == outline_ || inPanel(w)))
            w = nullptr;
        focused_ = w;
        place();
    }

    // The log's and the hint book's pages take their keys from the game
    // window, which rings its own focus: a ring there would say the keys
    // go where they do not.
    static bool inPanel(const QWidget* w)
    {
        for (; w; w = w->parentWidget())
            if (w->inherits("bramble::FloatingPanel"))
                return true;
        return false;
    }

    void place()
    {
        QWidget* w = focused_;
        if (!w || !w->isVisible()) {
            if (outline_)
                outline_->hide();
            return;
        }
        QWidget* window = w->window();
        if (!outline_ || outline_->parentWidget() != window) {
            delete outline_;
            outline_ = new Outline(window);
        }
        const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
        outline_->setGeometry(area.adjusted(-kRing, -kRing, kRing, kRing));
        outline_->raise();
        outline_->show();
        outline_->update();
    }

    QPointer<QWidget> focused_;
    QPointer<Outline> outline_;
};

}  // namespace

QObject* ShowTheFocus(QApplication& app)
{
    auto* shower = new FocusShower(&app);
    app.installEventFilter(shower);
    return shower;
}

}  // namespace bramble
