/*
 * Replaces the system's frame with drawn ones. DrawnCaption makes a window frameless, reserves a
 * caption strip and a one-pixel border through its contents margins, and adds a FrameEdge. On each
 * resize of the window, the FrameEdge keeps itself and the CaptionBar sized to it. The CaptionBar
 * paints a blue gradient, the window's icon and title, and an optional close box. A left press
 * outside that box drags the window, and a press and release inside it close the window.
 */
#include "window/caption_bar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace bramble {

CaptionBar::CaptionBar(QWidget* window, bool closable) : QWidget(window), closable_(closable)
{
    setGeometry(0, 0, window->width(), kHeight);
    setCursor(Qt::ArrowCursor);
}

QRect CaptionBar::closeRect() const
{
    if (!closable_)
        return {};
    // A square 4 pixels shorter than the bar, inset 2 pixels from its top and right. It is empty
    // when the bar has no close box, and painting and the mouse handlers take an empty rect to
    // mean no box.
    const int side = height() - 4;
    return QRect(width() - side - 2, 2, side, side);
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, QColor(0, 0, 128));
    shade.setColorAt(1, QColor(16, 132, 208));
    p.fillRect(rect(), shade);
    const QIcon icon = window()->windowIcon();
    const int side = kHeight - 4;
    int textLeft = 4;
    if (!icon.isNull()) {
        icon.paint(&p, QRect(2, 2, side, side));
        textLeft += side + 2;
    }
    QFont font = window()->font();
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    const QRect close = closeRect();
    // The right margin stops the title 6 pixels short of the close box, or 4 short of the edge
    // when there is none.
    p.drawText(rect().adjusted(textLeft, 0, close.isEmpty() ? -4 : -close.width() - 6, 0),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, window()->windowTitle());
    if (!close.isEmpty()) {
        p.fillRect(close, palette().color(QPalette::Button));
        p.setPen(QColor(64, 64, 64));
        p.drawRect(close.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::black, 1.6));
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF cross = QRectF(close).adjusted(4.5, 4.5, -4.5, -4.5);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    }
}

void CaptionBar::mousePressEvent(QMouseEvent* event)
{
    pressedClose_ = event->button() == Qt::LeftButton && closeRect().contains(event->position().toPoint());
    dragging_ = event->button() == Qt::LeftButton && !pressedClose_;
    // The press's offset from the frame's corner, kept so the same point stays under the pointer.
    // A press at global (230,110) on a frame at (200,100) gives (30,10), so a move to (300,150)
    // puts the window at (270,140).
    grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        window()->move(event->globalPosition().toPoint() - grab_);
}

void CaptionBar::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    // The close box acts only if the release is still inside it, so sliding off it cancels.
    const bool close = pressedClose_ && closeRect().contains(event->position().toPoint());
    pressedClose_ = false;
    if (close)
        window()->close();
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
        // Returns false, so the window still gets its own resize.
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
        // Stays under every other child, so only its one-pixel edge shows.
        lower();
        // The caption sits inside the one-pixel border at the top and the sides.
        caption_->setGeometry(1, 1, window->width() - 2, CaptionBar::kHeight - 1);
    }

    CaptionBar* caption_;
};

}  // namespace

void DrawnCaption(QWidget* window, bool closable)
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setContentsMargins(1, CaptionBar::kHeight, 1, 1);
    new FrameEdge(window, new CaptionBar(window, closable));
}

QWidget* DrawnFrame(QWidget* window, QSize inside, bool closable)
{
    // Two pixels wider for the side borders, and taller by the caption's height plus one for the
    // caption and the bottom border.
    window->setFixedSize(inside + QSize(2, CaptionBar::kHeight + 1));
    DrawnCaption(window, closable);
    auto* body = new QWidget(window);
    body->setGeometry(QRect(QPoint(1, CaptionBar::kHeight), inside));
    return body;
}

void QuitKeyCloses(QWidget* window)
{
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window, window, &QWidget::close);
}

}  // namespace bramble
