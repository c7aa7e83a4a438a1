#include "pad/pad_pointer.h"

#include <QGuiApplication>
#include <QPainter>

#include "drawing/picture_store.h"
#include "keys/click_targets.h"

namespace bramble {

namespace {

// The pointer the game shows at `local` in `window`: a wait's, else the one
// of the widget there or the nearest of its parents that sets one. The
// system's own shapes (a dialog's arrow, the hourglass) have no picture
// here: the game's arrow stands for them.
QCursor pictureAt(QWidget* window, QPoint local)
{
    if (const QCursor* wait = QGuiApplication::overrideCursor(); wait && wait->shape() == Qt::BitmapCursor)
        return *wait;
    QWidget* under = window->childAt(local);
    for (QWidget* w = under ? under : window; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->testAttribute(Qt::WA_SetCursor)) {
            if (w->cursor().shape() == Qt::BitmapCursor)
                return w->cursor();
            break;
        }
    return PictureStore::instance().pointerCursor(0);
}

}  // namespace

bool SystemPointerMoves(const QString& platform) { return !platform.startsWith(QLatin1String("wayland")); }

PadPointer::PadPointer()
{
    // Clicks go through to what lies beneath, and the pad never aims at it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PadPointer::showAt(QWidget* window, QPoint global)
{
    if (parentWidget() != window) {
        setParent(window);
        picture_ = QCursor();
    }
    const QPoint local = WindowPoint(window, global);
    const QCursor now = pictureAt(window, local);
    if (now.pixmap().cacheKey() != picture_.pixmap().cacheKey() || now.hotSpot() != picture_.hotSpot()) {
        picture_ = now;
        resize(picture_.pixmap().deviceIndependentSize().toSize());
        update();
    }
    move(local - picture_.hotSpot());
    raise();
    show();
}

void PadPointer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_.pixmap());
}

}  // namespace bramble
