/*
 * Renders the game's SVG resources into images at a requested logical size and device pixel ratio,
 * and caches each result under a key of resource, size, ratio and cut, so a repeat request costs
 * one hash lookup. Named lookups such as tiles, props, items, pointers, arrows and splash pictures
 * build a resource path with numbered and pass it to render. Tiles and props are also kept in
 * arrays indexed by code or kind, and useRatio empties those arrays whenever a different ratio is
 * asked for. Cursors and window icons are built from the same rendered images.
 */
#include "drawing/picture_store.h"

#include <QFile>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <cstdio>

#include "core/flight.h"
#include "core/names.h"
#include "world/catalogue.h"
#include "world/floor.h"

namespace bramble {

PictureStore& PictureStore::instance()
{
    // Built on the first call and shared by every caller for the rest of the run.
    static PictureStore store;
    return store;
}

namespace {

// Pixel centres decide which triangle a pixel belongs to; no centre lies on
// a diagonal of slope 1/2 or 1 through the corners, so neighbouring halves
// split the pixels between them exactly, with no seam and no overlap.
bool insideCut(PictureStore::Cut cut, double cx, double cy, double w, double h)
{
    switch (cut) {
    case PictureStore::Cut::None: return true;
    // LeftHalf keeps the triangle from the left corner at mid-height to the whole right edge,
    // which is the left half of a diamond twice as wide; with w = h = 48, row centre 12.5 needs cx
    // >= 23, so pixels 23 to 47 stay.
    case PictureStore::Cut::LeftHalf: return cx >= 2 * std::abs(cy - h / 2) * (w / h);
    case PictureStore::Cut::RightHalf: return (w - cx) >= 2 * std::abs(cy - h / 2) * (w / h);
    // The four arrow cuts split a square along its diagonals: Arrow0 keeps the top-left corner,
    // Arrow1 the bottom-left, Arrow2 the top-right and Arrow3 the bottom-right.
    case PictureStore::Cut::Arrow0: return cx + cy <= w;
    case PictureStore::Cut::Arrow1: return cx <= cy;
    case PictureStore::Cut::Arrow2: return cx >= cy;
    case PictureStore::Cut::Arrow3: return cx + cy >= w;
    }
    // Reached only for a value outside the enum, which is then left uncut.
    return true;
}

// Builds a path under :/assets/ with the number zero-padded to `width`: folder tiles, stem tile, n
// 7 and width 2 give :/assets/tiles/tile_07.svg.
QString numbered(const char* folder, const char* stem, int n, int width)
{
    return QStringLiteral(":/assets/%1/%2_%3.svg")
        .arg(QLatin1String(folder), QLatin1String(stem))
        .arg(n, width, 10, QLatin1Char('0'));
}

}  // namespace

QImage PictureStore::render(const QString& resource, QSize logical, qreal dpr, Cut cut)
{
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(resource)
                            .arg(logical.width())
                            .arg(logical.height())
                            .arg(dpr)
                            .arg(static_cast<int>(cut));
    const auto found = cache_.constFind(key);
    if (found != cache_.constEnd())
        return *found;

    // A null image, from an SVG that cannot be loaded, is cached as well, so a missing picture is
    // parsed only once.
    QImage image;
    QSvgRenderer svg(resource);
    if (svg.isValid()) {
        // A scaled floor asks for sizes that are whole device pixels in
        // exact arithmetic; a rounding error must not add a pixel.
        auto devicePixels = [dpr](int n) { return qCeil(n * dpr - 1e-6); };
        // 48 logical pixels at ratio 1.5 give 72 device pixels; 7 at 1.25 give 8.75, which rounds
        // up to 9.
        const QSize device(devicePixels(logical.width()), devicePixels(logical.height()));
        const bool halfTile = cut == Cut::LeftHalf || cut == Cut::RightHalf;
        // A half-tile is one half of a diamond drawn twice as wide.
        const QSize canvas = halfTile ? QSize(device.width() * 2, device.height()) : device;
        QImage full(canvas, QImage::Format_ARGB32_Premultiplied);
        full.fill(Qt::transparent);
        {
            QPainter p(&full);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            svg.render(&p, QRectF(0, 0, canvas.width(), canvas.height()));
        }
        // RightHalf keeps the right half of the double-width canvas and LeftHalf the left half;
        // any other cut keeps the whole canvas, which is already device-sized.
        image = cut == Cut::RightHalf ? full.copy(device.width(), 0, device.width(), device.height())
                                      : (halfTile ? full.copy(0, 0, device.width(), device.height()) : full);
        // Pixels outside the triangle are zeroed, which in premultiplied ARGB means fully
        // transparent; each pixel is tested at its centre, x + 0.5 and y + 0.5, as insideCut
        // expects.
        if (cut != Cut::None) {
            const double w = image.width(), h = image.height();
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if (!insideCut(cut, x + 0.5, y + 0.5, w, h))
                        line[x] = 0;
            }
        }
        // Set after the mask is applied, so the image paints at its logical size: 72 device pixels
        // at ratio 1.5 cover 48 logical pixels.
        image.setDevicePixelRatio(dpr);
    } else if (QFile::exists(resource)) {
        std::fprintf(stderr, "bramblecap: picture %s cannot be read\n", qPrintable(resource));
    }
    cache_.insert(key, image);
    return image;
}

// The arrays hold one ratio at a time. A change of ratio empties both, so no picture drawn for the
// old ratio is handed out; the hash cache keeps those renders, so switching back costs lookups
// rather than rendering.
void PictureStore::useRatio(qreal dpr)
{
    if (fastDpr_ == dpr)
        return;
    fastDpr_ = dpr;
    tiles_.fill(QImage());
    props_.assign(props_.size(), QImage());
}

// Codes 0 to 24 take two slots each, the left half at 2 * code and the right half at 2 * code + 1,
// which fills the 50 entries; code 3 with half 1 uses slot 7. Any nonzero half means the right
// half.
QImage PictureStore::tileHalf(int code, int half, qreal dpr)
{
    if (code < 0 || code > 24)
        return {};
    useRatio(dpr);
    QImage& fast = tiles_[static_cast<std::size_t>(2 * code + (half ? 1 : 0))];
    if (fast.isNull())
        fast = render(numbered("tiles", "tile", code, 2), QSize(48, 48), dpr, half ? Cut::RightHalf : Cut::LeftHalf);
    return fast;
}

// Kinds start at 1, so slot 0 of props_ stays empty; the vector grows to kind + 1 on the first
// request for a larger kind.
QImage PictureStore::prop(int kind, qreal dpr)
{
    if (kind < 1 || kind > WorldCatalogue().kindCount())
        return {};
    useRatio(dpr);
    if (props_.size() <= static_cast<std::size_t>(kind))
        props_.resize(static_cast<std::size_t>(kind) + 1);
    QImage& fast = props_[static_cast<std::size_t>(kind)];
    if (fast.isNull())
        fast = render(numbered("props", "prop", kind, 2), QSize(96, 96), dpr);
    return fast;
}

// Validity is left to IsItem; items skip the fast arrays and go straight to the hash cache at the
// size asked for.
QImage PictureStore::item(int index, qreal dpr, QSize size)
{
    if (!IsItem(index))
        return {};
    return render(numbered("items", "item", index, 2), size, dpr);
}

QImage PictureStore::pointer(int index, qreal dpr)
{
    if (index < 0 || index > 3)
        return {};
    return render(numbered("pointers", "pointer", index, 1), QSize(32, 32), dpr);
}

QImage PictureStore::panPointer(qreal dpr)
{
    return render(QStringLiteral(":/assets/pointers/pointer_pan.svg"), QSize(32, 32), dpr);
}

QImage PictureStore::noPointer(qreal dpr)
{
    return render(QStringLiteral(":/assets/pointers/pointer_none.svg"), QSize(8, 8), dpr);
}

// The index chooses both the drawing and the cut of the same number, Arrow0 to Arrow3, which
// relies on those enumerators being consecutive.
QImage PictureStore::arrow(int index, qreal dpr, QSize size)
{
    if (index < 0 || index > 3)
        return {};
    return render(numbered("arrows", "arrow", index, 1), size, dpr,
                  static_cast<Cut>(static_cast<int>(Cut::Arrow0) + index));
}

QImage PictureStore::blocked(int index, qreal dpr, QSize size)
{
    if (index < 0 || index > 3)
        return {};
    return render(numbered("arrows", "blocked", index, 1), size, dpr,
                  static_cast<Cut>(static_cast<int>(Cut::Arrow0) + index));
}

QImage PictureStore::continueMarker(qreal dpr, QSize size)
{
    return render(QStringLiteral(":/assets/ui/continue.svg"), size, dpr);
}

QSize PictureStore::splashSize(int index, const QString& language)
{
    // An out-of-range index gives an empty QSize, which splash never reaches because it checks the
    // same range first.
    if (index < 0 || index >= kSplashPictures)
        return {};
    // Each picture was drawn at exactly its place's size.
    const QRectF home = SplashHome(index, language);
    return QSize(ToPixels(home.width()), ToPixels(home.height()));
}

QImage PictureStore::splash(int index, qreal dpr, QSize size, const QString& language)
{
    if (index < 0 || index >= kSplashPictures)
        return {};
    // A language draws only the pieces whose words are its own; the others
    // are the English pictures.
    QString resource = numbered("splash", "vibe", index, 2);
    // The language's own version is looked for by inserting its code after /splash/; the English
    // path is kept when that file does not exist.
    if (!language.isEmpty()) {
        const QString own = QString(resource).replace(QLatin1String("/splash/"), QStringLiteral("/splash/%1/").arg(language));
        if (QFile::exists(own))
            resource = own;
    }
    // Without a valid size, the picture is rendered at its home size for the same language.
    return render(resource, size.isValid() ? size : splashSize(index, language), dpr);
}

QImage PictureStore::icon(const QString& name, qreal dpr, QSize size)
{
    return render(QStringLiteral(":/assets/icons/%1.svg").arg(name), size, dpr);
}

namespace {

// A null image falls back to the system arrow, so a picture that fails to load still leaves a
// visible pointer.
QCursor cursorFrom(const QImage& image, int hotX, int hotY)
{
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

}  // namespace

QCursor PictureStore::pointerCursor(int index)
{
    // Hot spots in logical pixels for pointers 0 to 3; an out-of-range index is treated as pointer
    // 0.
    static constexpr int hot[4][2] = {{2, 2}, {16, 16}, {16, 16}, {9, 2}};
    if (index < 0 || index > 3)
        index = 0;
    return cursorFrom(pointer(index), hot[index][0], hot[index][1]);
}

QCursor PictureStore::itemCursor(int index)
{
    const QImage image = item(index);
    // The hot spot 24, 24 is the centre of the default 48 by 48 item image; an item with no
    // picture falls back to pointer 0.
    return image.isNull() ? pointerCursor(0) : cursorFrom(image, 24, 24);
}

QCursor PictureStore::panCursor() { return cursorFrom(panPointer(), 16, 16); }

QCursor PictureStore::noCursor() { return cursorFrom(noPointer(), 0, 0); }

QIcon PictureStore::windowIcon(const QString& name)
{
    QIcon result;
    // Each size is rendered at ratio 1 so the platform can pick the nearest one; sizes that fail
    // are left out, and if all fail the icon is empty.
    for (int size : {16, 32, 64}) {
        const QImage image = render(QStringLiteral(":/assets/icons/%1.svg").arg(name), QSize(size, size), 1);
        if (!image.isNull())
            result.addPixmap(QPixmap::fromImage(image));
    }
    return result;
}

void DrawInBands(QPainter& p, QPointF at, const QImage& image, qreal pixelsPerUnit)
{
    constexpr int kBand = 64;
    // A 150-row image at 2 pixels per unit is drawn as rows 0, 64 and 128, at offsets 0, 32 and
    // 64, with heights 32, 32 and 11.
    for (int top = 0; top < image.height(); top += kBand) {
        const QRect band(0, top, image.width(), std::min(kBand, image.height() - top));
        p.drawImage(QRectF(at + QPointF(0, top / pixelsPerUnit), QSizeF(band.size()) / pixelsPerUnit), image, band);
    }
}

QRegion CheaperToPaint(const QRegion& changed)
{
    // A piece costs about as much as this many pixels, painted and copied
    // through shared memory (measured with tools/bench).
    constexpr qint64 kPixelsPerPiece = 1000;
    const QRect bounds = changed.boundingRect();
    qint64 inside = 0;
    for (const QRect& r : changed)
        inside += qint64(r.width()) * r.height();
    // Squares of 10 by 10 at x 0 and x 60 give bounds of 700 pixels, 200 of them inside, so 500
    // pixels lie between them; 500 <= 1000 * 1, so the bounds are painted. An empty region
    // compares 0 with -1000 and is returned as it is.
    const qint64 between = qint64(bounds.width()) * bounds.height() - inside;
    return between <= kPixelsPerPiece * (changed.rectCount() - 1) ? QRegion(bounds) : changed;
}

}  // namespace bramble
