#include "floor/floor_view.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "core/maps.h"
#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "world/catalogue.h"

namespace bramble {

namespace {

// The composed picture reaches from the floor's left corner to its right
// corner, and from a prop's height above the top row to below the bottom
// corner with room 0's lowered props.
constexpr int kPictureLeft = -432, kPictureTop = -96, kPictureWidth = 960, kPictureHeight = 720;

bool isWater(int code) { return code == 15; }
bool isShore(int code) { return code == 9 || code == 14 || code == 19; }  // grass, hay, swamp

// The three edges a left half shares with its neighbours, as foam strokes
// drawn once and stamped wherever water meets land.
enum ShoreEdge { kCentreLine, kUpperLeft, kLowerLeft };
constexpr int kShoreMargin = 3;

const QImage& shoreSprite(int kind, qreal dpr)
{
    static QImage sprites[3];
    static qreal spritesDpr = 0;
    if (spritesDpr != dpr) {
        spritesDpr = dpr;
        const QLineF lines[3] = {{48, 0, 48, 48}, {0, 24, 48, 0}, {0, 24, 48, 48}};
        for (int k = 0; k < 3; ++k) {
            const int side = 48 + 2 * kShoreMargin;
            QImage image(qCeil(side * dpr), qCeil(side * dpr), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // Scaled by hand: a painter takes no ratio below 1 from its device.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            p.translate(kShoreMargin, kShoreMargin);
            p.setPen(QPen(QColor(240, 220, 160, 150), 3.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(lines[k]);
            p.setPen(QPen(QColor(225, 240, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(lines[k]);
            sprites[k] = image;
        }
    }
    return sprites[kind];
}

// The rim just outside a prop's drawn pixels, at the screen's density.
const QImage& outlineOf(int kind, qreal dpr)
{
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1@%2").arg(kind).arg(dpr);
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    const QImage shape = PictureStore::instance().prop(kind, dpr).convertToFormat(QImage::Format_ARGB32);
    QImage rim(shape.size(), QImage::Format_ARGB32_Premultiplied);
    rim.setDevicePixelRatio(dpr);
    rim.fill(Qt::transparent);
    const int reach = qMax(1, qRound(2 * dpr));
    auto solid = [&](int x, int y) { return shape.valid(x, y) && qAlpha(shape.pixel(x, y)) >= 128; };
    const QRgb yellow = qRgba(255, 220, 64, 255);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            if (solid(x, y))
                continue;
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx)
                    near = dx * dx + dy * dy <= reach * reach && solid(x + dx, y + dy);
            if (near)
                rim.setPixel(x, y, yellow);
        }
    return *cache.insert(key, rim);
}

// Where a place of the floor (in the layout's pixels from the origin) lies
// in a picture composed at `ratio`, in its device pixels.
QPoint devicePlace(QPoint at, qreal ratio)
{
    return QPoint(qRound((at.x() - kPictureLeft) * ratio), qRound((at.y() - kPictureTop) * ratio));
}

// The floor and props of a room, painted by `p` onto a black picture
// kPictureWidth x kPictureHeight large at the ratio `dpr`, device pixel for
// device pixel: the painter's device has a ratio of 1, whatever `dpr` is.
// The window's floor and the load dialog's previews are both painted here.
void composeRoom(QPainter& p, const RoomView& room, qreal dpr)
{
    PictureStore& store = PictureStore::instance();
    const auto put = [&p, dpr](QPoint at, const QImage& image) { DrawInBands(p, devicePlace(at, dpr), image, 1); };
    auto cellLeft = [](int cell) { return QPoint(48 * (cell / 10 - cell % 10), 24 * (cell / 10 + cell % 10)); };
    for (int i = 0; i < kCells; ++i) {
        const QPoint at = cellLeft(i);
        put(at, store.tileHalf(room.tileCode(i, 0), 0, dpr));
        put(at + QPoint(48, 0), store.tileHalf(room.tileCode(i, 1), 1, dpr));
    }

    // Where water meets grass a light line of foam marks the shore, along the
    // shared edge of the two halves.
    auto edge = [&](int cellA, int halfA, int cellB, int halfB, int kind, QPoint at) {
        const int a = room.tileCode(cellA, halfA), b = room.tileCode(cellB, halfB);
        if ((isWater(a) && isShore(b)) || (isShore(a) && isWater(b)))
            put(at - QPoint(kShoreMargin, kShoreMargin), shoreSprite(kind, dpr));
    };
    for (int i = 0; i < kCells; ++i) {
        const int r = i / 10, c = i % 10;
        const QPoint at = cellLeft(i);
        edge(i, 0, i, 1, kCentreLine, at);
        if (r > 0)
            edge(i, 0, i - 10, 1, kUpperLeft, at);
        if (c < 9)
            edge(i, 0, i + 1, 1, kLowerLeft, at);
    }

    // Props in cell order: a later cell stands in front.
    for (int n = 0; n < room.propCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        put(QPoint(ToPixels(room.propLeft[i]), ToPixels(room.propTop[i])), store.prop(room.kindOf(n), dpr));
    }
}

}  // namespace

FloorView::FloorView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint FloorView::originPixels() const { return QPoint(scale_.px(origin_.x), scale_.px(origin_.y)); }

qreal FloorView::pictureRatio() const
{
    // Rounded down: the floor never reaches past the room the layout gave it.
    const double halfCell = std::max(1.0, std::floor(24 * scale_.factor() * devicePixelRatioF() + 1e-6));
    return halfCell / 24;
}

QPointF FloorView::place(double x, double y) const
{
    return QPointF(originPixels()) + QPointF(x, y) * (pictureRatio() / devicePixelRatioF());
}

QRect FloorView::leftTileRect(int cell) const
{
    const int r = cell / 10, c = cell % 10;
    return QRectF(place(48 * (r - c), 24 * (r + c)), place(48 * (r - c + 1), 24 * (r + c + 2))).toRect();
}

QRect FloorView::rightTileRect(int cell) const
{
    const int r = cell / 10, c = cell % 10;
    return QRectF(place(48 * (r - c + 1), 24 * (r + c)), place(48 * (r - c + 2), 24 * (r + c + 2))).toRect();
}

QRect FloorView::propRect(int image) const
{
    if (image < 0 || image >= room_.propCount)
        return {};
    const auto n = static_cast<std::size_t>(image);
    const double x = ToPixels(room_.propLeft[n]), y = ToPixels(room_.propTop[n]);
    return QRectF(place(x, y), place(x + 96, y + 96)).toRect();
}

void FloorView::showRoom(const RoomView& view)
{
    room_ = view;
    update();
    emit roomShown();
}

void FloorView::positionFloorTiles(int x, int y)
{
    if (origin_ == Point{x, y})
        return;
    origin_ = {x, y};
    update();
}

void FloorView::setScale(Scale scale)
{
    if (scale_ == scale)
        return;
    scale_ = scale;
    update();
}

QImage FloorView::renderRoom(const RoomView& view, QSize size, qreal dpr)
{
    // Composed at full size, then scaled as one picture: half-tiles scaled
    // one by one would open hairline seams between them.
    QImage full(qCeil(kPictureWidth * dpr), qCeil(kPictureHeight * dpr), QImage::Format_RGB32);
    full.fill(Qt::black);
    QPainter compose(&full);
    composeRoom(compose, view, dpr);
    compose.end();

    const QSize pixels = (QSizeF(size) * dpr).toSize();
    QImage fitted = full.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(1);
    QImage out(pixels, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2, fitted);
    p.end();
    out.setDevicePixelRatio(dpr);
    return out;
}

void FloorView::setReveal(bool on)
{
    if (reveal_ == on)
        return;
    reveal_ = on;
    update();
}

void FloorView::paintReveal(QPainter& p)
{
    const qreal ratio = pictureRatio();
    const QFont font = TextFont(scale_, 8, true);
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (int n = 0; n < room_.propCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const QImage rim = outlineOf(room_.kindOf(n), ratio);
        p.drawImage(QRectF(place(ToPixels(room_.propLeft[i]), ToPixels(room_.propTop[i])),
                           QSizeF(rim.size()) / devicePixelRatioF()),
                    rim);
    }
    // The names over all the rims, so no prop's rim crosses another's name.
    const auto scaled = [this](int pixels) { return scale_.px(pixels * kTwipsPerPixel); };
    for (int n = 0; n < room_.propCount; ++n) {
        const QRect r = propRect(n);
        const QString name = KindLabel(room_.kindOf(n));
        QRect label = metrics.boundingRect(name).adjusted(-scaled(3), -scaled(1), scaled(3), scaled(1));
        label.moveCenter(QPoint(r.center().x(), r.bottom() - scaled(4)));
        p.fillRect(label, QColor(0, 0, 0, Comforts().highContrast ? 255 : 170));
        p.setPen(QColor(255, 220, 64));
        p.drawText(label, Qt::AlignCenter, name);
    }
}

bool FloorView::event(QEvent* event)
{
    // The floor has no words but the names the reveal shows: a language
    // chosen over it repaints it only while they show, and not the whole
    // room at each switch.
    if (event->type() == QEvent::LanguageChange && !reveal_) {
        changeEvent(event);
        for (QObject* child : children())
            QCoreApplication::sendEvent(child, event);
        return true;
    }
    return QWidget::event(event);
}

void FloorView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    // Composed straight onto the screen in its device pixels, where every
    // half-tile lands on whole pixels: no picture of the whole floor to
    // fill and copy again at each room, which at a large scale costs more
    // than the floor itself.
    const qreal dpr = devicePixelRatioF();
    const QPointF corner = place(kPictureLeft, kPictureTop) * dpr;
    p.save();
    p.scale(1 / dpr, 1 / dpr);
    p.translate(qRound(corner.x()), qRound(corner.y()));
    composeRoom(p, room_, pictureRatio());
    p.restore();
    if (reveal_)
        paintReveal(p);
}

FloorView::Target FloorView::targetAt(QPointF pixel) const
{
    // The device pixel clicked, in device pixels of the floor's picture
    // from the origin: the pictures were cut and laid there.
    const qreal dpr = devicePixelRatioF(), ratio = pictureRatio();
    const QPointF device = QPointF(std::floor(pixel.x() * dpr), std::floor(pixel.y() * dpr)) - QPointF(originPixels()) * dpr;
    Target t;
    PictureStore& store = PictureStore::instance();
    for (int n = room_.propCount - 1; n >= 0; --n) {
        // The picture as painted, at the floor's ratio.
        const QImage image = store.prop(room_.kindOf(n), ratio);
        const auto i = static_cast<std::size_t>(n);
        const QPointF corner(qRound(ToPixels(room_.propLeft[i]) * ratio), qRound(ToPixels(room_.propTop[i]) * ratio));
        const QPoint at = (device - corner).toPoint();
        if (image.valid(at) && qAlpha(image.pixel(at)) >= 128) {
            t.prop = n;
            return t;
        }
    }
    // Half-tiles are cut at pixel centres; test the centre of the pixel clicked.
    const double x = (device.x() + 0.5) / ratio * kTwipsPerPixel;
    const double y = (device.y() + 0.5) / ratio * kTwipsPerPixel;
    t.half = HalfAt(x, y, Point{0, 0});
    return t;
}

void FloorView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton ? targetAt(event->position()) : Target{};
}

void FloorView::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press would look twice, or take twice.
    pressed_ = Target{};
}

void FloorView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click is a press and a release on the same thing.
    const Target released = targetAt(event->position());
    const Target pressed = pressed_;
    pressed_ = Target{};
    if (released.prop >= 0) {
        if (released.prop == pressed.prop)
            emit propClicked(released.prop, room_.kindOf(released.prop));
        return;
    }
    if (released.half && pressed.prop < 0 && pressed.half == released.half)
        emit tileClicked(released.half->cell, released.half->half,
                         room_.tileCode(released.half->cell, released.half->half));
}

}  // namespace bramble
