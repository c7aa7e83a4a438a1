#include "panels/floating_panel.h"

#include <QCoreApplication>
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QScrollBar>
#include <QScreen>

#include "drawing/comfort.h"
#include "drawing/desktop.h"
#include "panels/caption_bar.h"
#include "panels/held_inside.h"
#include "panels/panel_place.h"

namespace bramble {

namespace {
constexpr int kInset = 240;        // twips, from the game's top right corner where nothing else places a panel
constexpr int kSettleMs = 400;     // a move the player makes is over once the panel stands this long
}  // namespace

FloatingPanel::FloatingPanel(const QString& title, QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(title);
    // Opening the panel must not take the keys away from the game.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(inkPalette());
    setAutoFillBackground(true);
    caption_ = DrawnCaption(this, true, scale_);
    // Under a window manager the player may move the panel by the frame's
    // own means as well; a move begun at the caption is surely the player's.
    connect(caption_, &CaptionBar::grabbed, this, [this] { held_ = true; });
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (kept_)
            emit placeChosen(*kept_);
    });
    // A new text size shows at once in an open panel; a closed one takes
    // it up as it opens.
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, [this] {
        if (isVisible())
            followGameScale();
    });
    HoldInside(this, HeldAs::Panel);
}

QPalette FloatingPanel::inkPalette()
{
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    return pal;
}

void FloatingPanel::scrollPage(int pages)
{
    if (auto* area = findChild<QAbstractScrollArea*>())
        area->verticalScrollBar()->triggerAction(pages < 0 ? QAbstractSlider::SliderPageStepSub
                                                           : QAbstractSlider::SliderPageStepAdd);
}

void FloatingPanel::passKeysOn()
{
    // The panel reads no keys of its own, wherever the focus is in it: a
    // read only view would take Space to turn a page, and the player means
    // "go on".
    installEventFilter(this);
    for (QWidget* part : findChildren<QWidget*>())
        part->installEventFilter(this);
}

void FloatingPanel::showPlaced()
{
    const QWidget* over = game();
    const bool inside = HeldInside(this);
    if (over && (PlacesOwnWindows() || inside) && !isVisible()) {
        // All in the screen's coordinates as Qt has them: a panel held
        // inside the game lies on the game, one of its own on the screen.
        QScreen* screen = over->screen();
        const QRect room = inside ? QRect(over->mapToGlobal(QPoint()), over->size())
                                  : (screen ? screen->availableGeometry() : over->frameGeometry());
        QPoint at;
        if (kept_)
            at = over->mapToGlobal(QPoint()) + *kept_;
        else if (placer_) {
            const QRect place = placer_(size());
            if (!place.isEmpty() && place.size() != size())
                resize(place.size());
            at = place.topLeft();
        }
        else
            at = over->mapToGlobal(QPoint(over->width(), 0)) + QPoint(-width() - scale_.px(kInset), scale_.px(kInset));
        // Whatever the screen is now, the panel lies on it whole.
        placedAt_ = KeptOn(QRect(at, size()), room);
        move(inside ? over->mapFromGlobal(placedAt_) : placedAt_);
    }
    show();
    raise();
}

QPoint FloatingPanel::placeOnScreen() const
{
    return isWindow() ? pos() : parentWidget()->mapToGlobal(pos());
}

void FloatingPanel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Only where the player took the panel, and only where the window
    // system tells a window where it stands (or the panel lies inside the
    // game, where the game places it).
    if (!held_ || !isVisible() || placeOnScreen() == placedAt_ || !game() ||
        !(PlacesOwnWindows() || HeldInside(this)))
        return;
    kept_ = placeOnScreen() - game()->mapToGlobal(QPoint());
    settle_.start();
}

void FloatingPanel::followGameScale()
{
    const Scale now = game() ? WindowScale(game()) : Scale();
    if (now == scale_ && Comforts().textScale == text_)
        return;
    scale_ = now;
    text_ = Comforts().textScale;
    caption_->setScale(now);
    rescale(now);
}

QSize FloatingPanel::grownBody(QSize made) const
{
    if (text_ == 1)
        return made;
    const QSize grown = made * text_;
    const QScreen* shown = screen();
    if (!shown)
        return grown;
    // Nine tenths of the screen at most: its caption and the game's edge
    // stay in sight.
    const QSize room = shown->availableGeometry().size() * 9 / 10;
    return grown.boundedTo(room).expandedTo(made.boundedTo(room));
}

void FloatingPanel::setBodySize(QSize body)
{
    resize(body + QSize(2, CaptionBar::heightAt(scale_) + 1));
}

bool FloatingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        passOn(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool FloatingPanel::passOn(QKeyEvent* key)
{
    if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
        hide();
        if (game())
            game()->activateWindow();
        return true;
    }
    // The game's keys (the one that closes the panel among them) work while
    // the player is in the panel.
    if (!game())
        return false;
    QCoreApplication::sendEvent(game(), key);
    return true;
}

}  // namespace bramble
