#include "window/floor_view.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "window/fonts.h"
#include "window/picture_store.h"
#include "core/maps.h"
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
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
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

// The floor and props of a room, painted by `p` onto a black picture
// kPictureWidth x kPictureHeight large at the ratio `dpr`. The window's floor
// and the load dialog's previews are both painted here.
void composeRoom(QPainter& p, const RoomView& room, qreal dpr)
{
    p.translate(-kPictureLeft, -kPictureTop);
    PictureStore& store = PictureStore::instance();
    auto cellLeft = [](int cell) { return QPoint(48 * (cell / 10 - cell % 10), 24 * (cell / 10 + cell % 10)); };
    for (int i = 0; i < kCells; ++i) {
        const QPoint at = cellLeft(i);
        p.drawImage(at, store.tileHalf(room.tileCode(i, 0), 0, dpr));
        p.drawImage(at + QPoint(48, 0), store.tileHalf(room.tileCode(i, 1), 1, dpr));
    }

    // Where water meets grass a light line of foam marks the shore, along the
    // shared edge of the two halves.
    auto edge = [&](int cellA, int halfA, int cellB, int halfB, int kind, QPoint at) {
        const int a = room.tileCode(cellA, halfA), b = room.tileCode(cellB, halfB);
        if ((isWater(a) && isShore(b)) || (isShore(a) && isWater(b)))
            p.drawImage(at - QPoint(kShoreMargin, kShoreMargin), shoreSprite(kind, dpr));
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
        const QPoint at(ToPixels(room.propLeft[i]), ToPixels(room.propTop[i]));
        p.drawImage(at, store.prop(room.kindOf(n), dpr));
    }
}

}  // namespace

FloorView::FloorView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    rebuildPicture();
}

QPoint FloorView::originPixels() const { return QPoint(ToPixels(origin_.x), ToPixels(origin_.y)); }

QRect FloorView::leftTileRect(int cell) const
{
    const QPoint o = originPixels();
    const int r = cell / 10, c = cell % 10;
    return QRect(o.x() + 48 * (r - c), o.y() + 24 * (r + c), 48, 48);
}

QRect FloorView::rightTileRect(int cell) const { return leftTileRect(cell).translated(48, 0); }

QRect FloorView::propRect(int image) const
{
    if (image < 0 || image >= room_.propCount)
        return {};
    const QPoint o = originPixels();
    const auto n = static_cast<std::size_t>(image);
    return QRect(o.x() + ToPixels(room_.propLeft[n]), o.y() + ToPixels(room_.propTop[n]), 96, 96);
}

void FloorView::showRoom(const RoomView& view)
{
    room_ = view;
    rebuildPicture();
    update();
}

void FloorView::positionFloorTiles(int x, int y)
{
    if (origin_ == Point{x, y})
        return;
    origin_ = {x, y};
    update();
}

void FloorView::rebuildPicture()
{
    const qreal dpr = devicePixelRatioF();
    QPixmap pic(qCeil(kPictureWidth * dpr), qCeil(kPictureHeight * dpr));
    pic.setDevicePixelRatio(dpr);
    pic.fill(Qt::black);
    QPainter p(&pic);
    composeRoom(p, room_, dpr);
    p.end();
    picture_ = pic;
}

QImage FloorView::renderRoom(const RoomView& view, QSize size, qreal dpr)
{
    // Composed at full size, then scaled as one picture: half-tiles scaled
    // one by one would open hairline seams between them.
    QImage full(qCeil(kPictureWidth * dpr), qCeil(kPictureHeight * dpr), QImage::Format_RGB32);
    full.setDevicePixelRatio(dpr);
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
    const qreal dpr = devicePixelRatioF();
    QFont font = GameFont(8, true);
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (int n = 0; n < room_.propCount; ++n) {
        const QRect r = propRect(n);
        p.drawImage(r.topLeft(), outlineOf(room_.kindOf(n), dpr));
    }
    // The names over all the rims, so no prop's rim crosses another's name.
    for (int n = 0; n < room_.propCount; ++n) {
        const QRect r = propRect(n);
        const QString name = KindLabel(room_.kindOf(n));
        QRect label = metrics.boundingRect(name).adjusted(-3, -1, 3, 1);
        label.moveCenter(QPoint(r.center().x(), r.bottom() - 4));
        p.fillRect(label, QColor(0, 0, 0, 170));
        p.setPen(QColor(255, 220, 64));
        p.drawText(label, Qt::AlignCenter, name);
    }
}

void FloorView::paintEvent(QPaintEvent* event)
{
    if (picture_.devicePixelRatio() != devicePixelRatioF())
        rebuildPicture();  // moved to a screen of another density
    QPainter p(this);
    const QRect picture(originPixels() + QPoint(kPictureLeft, kPictureTop), QSize(kPictureWidth, kPictureHeight));
    for (const QRect& bare : QRegion(event->rect()).subtracted(picture))
        p.fillRect(bare, Qt::black);
    p.drawPixmap(picture.topLeft(), picture_);
    if (reveal_)
        paintReveal(p);
}

FloorView::Target FloorView::targetAt(QPointF pixel) const
{
    Target t;
    PictureStore& store = PictureStore::instance();
    for (int n = room_.propCount - 1; n >= 0; --n) {
        const QRect r = propRect(n);
        if (!r.contains(pixel.toPoint()))
            continue;
        // The picture as painted, at the screen's density.
        const qreal dpr = devicePixelRatioF();
        const QImage image = store.prop(room_.kindOf(n), dpr);
        const QPoint at = ((pixel - QPointF(r.topLeft())) * dpr).toPoint();
        if (image.valid(at) && qAlpha(image.pixel(at)) >= 128) {
            t.prop = n;
            return t;
        }
    }
    const QPoint o = originPixels();
    // Half-tiles are cut at pixel centres; test the centre of the pixel clicked.
    const double x = (std::floor(pixel.x()) + 0.5 - o.x()) * kTwipsPerPixel;
    const double y = (std::floor(pixel.y()) + 0.5 - o.y()) * kTwipsPerPixel;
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
