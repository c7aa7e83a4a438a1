#pragma once

#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

class QPainter;
class QRegion;

namespace bramble {

// Every picture of the game, rendered from its SVG once per size and device
// pixel ratio and kept for the rest of the run. Half-tiles and arrows are cut
// to their triangles with a hard pixel mask, so neighbours share no pixel.
class PictureStore {
public:
    static PictureStore& instance();

    enum class Cut { None, LeftHalf, RightHalf, Arrow0, Arrow1, Arrow2, Arrow3 };

    // Store lookups; a null image means the picture does not exist (item 13)
    // or is missing from the build, which the tests catch. A size is the
    // picture's size in logical pixels, where the game's scale may put it;
    // without one it is the layout's own. Tiles and props come at the
    // layout's size, and a scaled floor asks for them at its ratio.
    QImage tileHalf(int code, int half, qreal dpr = 1);
    QImage prop(int kind, qreal dpr = 1);
    QImage item(int index, qreal dpr = 1, QSize size = QSize(48, 48));
    QImage pointer(int index, qreal dpr = 1);   // 0..3
    QImage panPointer(qreal dpr = 1);
    QImage noPointer(qreal dpr = 1);            // fully transparent
    QImage arrow(int index, qreal dpr = 1, QSize size = QSize(32, 32));
    QImage blocked(int index, qreal dpr = 1, QSize size = QSize(32, 32));
    QImage continueMarker(qreal dpr = 1, QSize size = QSize(16, 16));
    // Picture `index` of the splash's title as lettered in a language (its
    // code): its own picture, or the English one where it has none.
    QImage splash(int index, qreal dpr = 1, QSize size = QSize(), const QString& language = QString());
    QImage icon(const QString& name, qreal dpr = 1, QSize size = QSize(32, 32));

    // Cursors with their hot spots: 0..3, or an item picture.
    QCursor pointerCursor(int index);
    QCursor itemCursor(int index);
    QCursor panCursor();
    QCursor noCursor();
    QIcon windowIcon(const QString& name);

    // Renders one SVG resource at a logical size; the cache key includes the
    // size, the ratio and the cut.
    QImage render(const QString& resource, QSize logical, qreal dpr, Cut cut = Cut::None);

    // Pixel size of every store picture, by resource name.
    static QSize splashSize(int index, const QString& language = QString());

private:
    PictureStore() = default;
    QHash<QString, QImage> cache_;
    // Tiles and props are asked for hundreds of times per room: they also sit
    // in plain arrays for the ratio in use.
    std::array<QImage, 50> tiles_;
    std::vector<QImage> props_;  // by kind, grown as kinds are drawn
    qreal fastDpr_ = 0;
    void useRatio(qreal dpr);
};

// Draws `image` with its top left corner at `at`, `pixelsPerUnit` of its
// pixels to a unit of the painter, in bands of rows: Qt hands a picture of
// more rows than a band to its threads, which for the pictures of a game
// this size costs more than it saves. Drawn a pixel for a pixel, it is a
// plain copy.
void DrawInBands(QPainter& p, QPointF at, const QImage& image, qreal pixelsPerUnit);

// What to paint again of a window for `changed`: the region itself, or the
// one rectangle around it where that is cheaper. Each rectangle of a region
// is painted, and handed to the window system, as a piece of its own; a
// row of pictures that moved at different heights comes to a hundred
// pieces, which cost the game and the X server more than the pixels
// between them.
QRegion CheaperToPaint(const QRegion& changed);

}  // namespace bramble
