#include "panels/caption_bar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

#include "drawing/comfort.h"
#include "panels/panel_place.h"

namespace bramble {

CaptionBar::CaptionBar(QWidget* window, bool closable, Scale scale)
    : QWidget(window), closable_(closable), scale_(scale)
{
    setGeometry(0, 0, window->width(), heightAt(scale_));
    setCursor(Qt::ArrowCursor);
}

QRect CaptionBar::closeRect() const
{
    if (!closable_)
        return {};
    const int inset = scale_.px(30);
    const int side = height() - 2 * inset;
    return QRect(width() - side - inset, inset, side, side);
}

void CaptionBar::setScale(Scale scale)
{
    scale_ = scale;
    // The strip lies inside the one-pixel border, and the window's contents
    // below it.
    const int top = heightAt(scale_);
    parentWidget()->setContentsMargins(1, top, 1, 1);
    resize(width(), top - 1);
    update();
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient shade(0, 0, width(), 0);
    // With high contrast its blue deepens where the white title would not
    // read on it.
    shade.setColorAt(0, Legible(QColor(0, 0, 128), Qt::white));
    shade.setColorAt(1, Legible(QColor(16, 132, 208), Qt::white));
    p.fillRect(rect(), shade);
    const QIcon icon = parentWidget()->windowIcon();
    const int inset = scale_.px(30);
    const int side = heightAt(scale_) - 2 * inset;
    int textLeft = 2 * inset;
    if (!icon.isNull()) {
        icon.paint(&p, QRect(inset, inset, side, side));
        textLeft += side + inset;
    }
    QFont font = parentWidget()->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    const QRect close = closeRect();
    p.drawText(rect().adjusted(textLeft, 0, close.isEmpty() ? -2 * inset : -close.width() - 3 * inset, 0),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, parentWidget()->windowTitle());
    if (!close.isEmpty()) {
        p.fillRect(close, palette().color(QPalette::Button));
        p.setPen(QColor(64, 64, 64));
        p.drawRect(close.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::black, 1.6 * scale_.factor()));
        p.setRenderHint(QPainter::Antialiasing);
        const double margin = 4.5 * scale_.factor();
        const QRectF cross = QRectF(close).adjusted(margin, margin, -margin, -margin);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    pressedClose_ = event->button() == Qt::LeftButton && closeRect().contains(event->position().toPoint());
    if (event->button() != Qt::LeftButton || pressedClose_)
        return;
    // The window system moves the window as its own captions do: on
    // Wayland nothing else can, since a window may not place itself there.
    // Where nothing takes the move on (X11 with no window manager), the
    // strip moves the window by itself.
    // A window drawn inside another (held_inside.h) moves inside it, by
    // the strip alone.
    emit grabbed();
    QWidget* owner = parentWidget();
    QWindow* handle = owner->isWindow() ? owner->windowHandle() : nullptr;
    if (handle && handle->startSystemMove())
        return;
    dragging_ = true;
    grab_ = event->globalPosition().toPoint() - (owner->isWindow() ? owner->frameGeometry().topLeft() : owner->pos());
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    QWidget* owner = parentWidget();
    const QPoint to = event->globalPosition().toPoint() - grab_;
    // Held inside another window, it stays whole inside it.
    owner->move(owner->isWindow() ? to : KeptOn(QRect(to, owner->size()), owner->parentWidget()->rect()));
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    const bool close = pressedClose_ && closeRect().contains(event->position().toPoint());
    pressedClose_ = false;
    if (close)
        parentWidget()->close();
}

namespace {

// The border, under everything else of the window. It keeps itself and the
// caption as wide as the window, which a layout may size after they are made.
class FrameEdge : public QWidget {
public:
    FrameEdge(QWidget* window, CaptionBar* caption) : QWidget(window), caption_(caption)
    {
        window->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            fit();
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(kFrameColour);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void fit()
    {
        const QWidget* window = parentWidget();
        setGeometry(window->rect());
        lower();
        caption_->setGeometry(1, 1, window->width() - 2, caption_->height());
    }

    CaptionBar* caption_;
};

}  // namespace

CaptionBar* DrawnCaption(QWidget* window, bool closable, Scale scale)
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    auto* caption = new CaptionBar(window, closable, scale);
    caption->setScale(scale);
    new FrameEdge(window, caption);
    return caption;
}

QWidget* DrawnFrame(QWidget* window, QSize inside, bool closable, Scale scale)
{
    const int top = CaptionBar::heightAt(scale);
    window->setFixedSize(inside + QSize(2, top + 1));
    DrawnCaption(window, closable, scale);
    auto* body = new QWidget(window);
    body->setGeometry(QRect(QPoint(1, top), inside));
    return body;
}

void QuitKeyCloses(QWidget* window)
{
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window, window, &QWidget::close);
}

}  // namespace bramble
