/*
 * Checks that the picture store yields every picture at its logical size at device pixel ratios 1
 * and 2, and that tile halves, arrows, props and the invisible pointer are transparent exactly
 * where expected. It also checks that a prop at one ratio is made once and handed back again, and
 * that CheaperToPaint merges a fragmented region into its bounding rectangle but leaves sparse
 * regions alone. Each data-driven test pairs a _data slot that builds named rows with a body that
 * fetches them. A row names its store by a string, and the body picks the accessor from that
 * string, treating any unrecognised name as an icon name.
 */
#include <QtTest>

#include <QRegion>

#include "core/flight.h"
#include "core/maps.h"
#include "core/names.h"
#include "drawing/picture_store.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

// Truncates the coordinates toward zero before reading the pixel. Every caller passes whole pixel
// positions, so the truncation changes nothing for them.
int alphaAt(const QImage& image, double x, double y)
{
    return qAlpha(image.pixel(static_cast<int>(x), static_cast<int>(y)));
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureExistsAtItsSize_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        // Every tile code gets both a left and a right half, and each half is 48 by 48.
        for (int code = 0; code < kTileCodes; ++code) {
            QTest::addRow("tile %d left", code) << "tileL" << code << QSize(48, 48);
            QTest::addRow("tile %d right", code) << "tileR" << code << QSize(48, 48);
        }
        // Prop kinds are counted from 1 up to and including kindCount, unlike the zero-based loops
        // around them.
        for (int k = 1; k <= WorldCatalogue().kindCount(); ++k)
            QTest::addRow("prop %d", k) << "prop" << k << QSize(96, 96);
        // Only slots that IsItem accepts get a row, since other slot numbers have no picture (see
        // thereIsNoItem13).
        for (int k = 0; k < kItemSlots; ++k)
            if (IsItem(k))
                QTest::addRow("item %d", k) << "item" << k << QSize(48, 48);
        for (int k = 0; k < 4; ++k) {
            QTest::addRow("pointer %d", k) << "pointer" << k << QSize(32, 32);
            QTest::addRow("arrow %d", k) << "arrow" << k << QSize(32, 32);
            QTest::addRow("blocked %d", k) << "blocked" << k << QSize(32, 32);
        }
        QTest::newRow("pan pointer") << "pan" << 0 << QSize(32, 32);
        QTest::newRow("no pointer") << "none" << 0 << QSize(8, 8);
        QTest::newRow("continue marker") << "continue" << 0 << QSize(16, 16);
        for (int k = 0; k < kSplashPictures; ++k)
            QTest::addRow("splash %d", k) << "splash" << k << PictureStore::splashSize(k);
        // Icons carry index -1 because the body never reads it; the store name itself is the icon
        // name passed to icon().
        const char* icons[] = {"creature", "creature_shadow", "title", "newgame", "main"};
        for (int k = 0; k < 5; ++k)
            QTest::addRow("icon %s", icons[k]) << QString::fromLatin1(icons[k]) << -1 << QSize(32, 32);
    }
    void everyPictureExistsAtItsSize()
    {
        QFETCH(QString, store);
        QFETCH(int, index);
        QFETCH(QSize, size);
        PictureStore& s = PictureStore::instance();
        // At ratio 2 the image holds twice the pixels each way, so a 48 by 48 tile becomes 96 by
        // 96, while deviceIndependentSize stays 48 by 48.
        for (qreal dpr : {1.0, 2.0}) {
            QImage image;
            if (store == QLatin1String("tileL")) image = s.tileHalf(index, 0, dpr);
            else if (store == QLatin1String("tileR")) image = s.tileHalf(index, 1, dpr);
            else if (store == QLatin1String("prop")) image = s.prop(index, dpr);
            else if (store == QLatin1String("item")) image = s.item(index, dpr);
            else if (store == QLatin1String("pointer")) image = s.pointer(index, dpr);
            else if (store == QLatin1String("arrow")) image = s.arrow(index, dpr);
            else if (store == QLatin1String("blocked")) image = s.blocked(index, dpr);
            else if (store == QLatin1String("pan")) image = s.panPointer(dpr);
            else if (store == QLatin1String("none")) image = s.noPointer(dpr);
            else if (store == QLatin1String("continue")) image = s.continueMarker(dpr);
            else if (store == QLatin1String("splash")) image = s.splash(index, dpr);
            else image = s.icon(store, dpr);
            QVERIFY2(!image.isNull(), "missing picture");
            QCOMPARE(image.size(), size * dpr);
            QCOMPARE(image.deviceIndependentSize(), QSizeF(size));
        }
    }

    void thereIsNoItem13() { QVERIFY(PictureStore::instance().item(13).isNull()); }

    // Opaque exactly inside the triangle, transparent outside it, with one
    // pixel of grace along the slanted edges.
    void halfTilesKeepToTheirTriangles()
    {
        PictureStore& s = PictureStore::instance();
        for (int code = 0; code < kTileCodes; ++code)
            for (int half = 0; half < 2; ++half) {
                const QImage image = s.tileHalf(code, half);
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 48; ++x) {
                        // Tests each pixel at its centre, so the triangle boundaries are compared
                        // against half-pixel coordinates.
                        const double cx = x + 0.5, cy = y + 0.5;
                        const double fromCentre = half ? 48 - cx : cx;  // distance from the outer corner side
                        // slope is zero at the middle row and rises toward the top and bottom. At
                        // y = 24, cy = 24.5 and slope = 1, so a left-half pixel at x = 4
                        // (fromCentre 4.5) must be opaque. At y = 0, slope = 47, so x = 47
                        // (fromCentre 47.5) lies in the unchecked band.
                        const double slope = 2 * std::abs(cy - 24);
                        const int a = alphaAt(image, x, y);
                        // Pixels within 2 of the slanted edge satisfy neither branch and go
                        // unchecked.
                        if (fromCentre > slope + 2)
                            QVERIFY2(a == 255, qPrintable(QStringLiteral("tile %1/%2 not opaque at %3,%4").arg(code).arg(half).arg(x).arg(y)));
                        else if (fromCentre < slope - 2)
                            QVERIFY2(a == 0, qPrintable(QStringLiteral("tile %1/%2 not clear at %3,%4").arg(code).arg(half).arg(x).arg(y)));
                    }
            }
    }

    void arrowsKeepToTheirOuterHalf()
    {
        PictureStore& s = PictureStore::instance();
        for (int i = 0; i < 4; ++i)
            for (const QImage& image : {s.arrow(i), s.blocked(i)}) {
                int drawn = 0;
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x) {
                        const double cx = x + 0.5, cy = y + 0.5;
                        // i picks the outer triangle of the 32 by 32 square: 0 is top-left, 1 is
                        // bottom-left (x at most y), 2 is top-right and 3 is bottom-right. Pixels
                        // on the diagonal count as outer.
                        const bool outer = i == 0 ? cx + cy <= 32 : i == 1 ? cx <= cy : i == 2 ? cx >= cy : cx + cy >= 32;
                        const int a = alphaAt(image, x, y);
                        if (!outer)
                            QCOMPARE(a, 0);
                        drawn += a > 0;
                    }
                // More than 200 of the 1024 pixels must be at least partly opaque.
                QVERIFY(drawn > 200);  // and something is drawn there
            }
    }

    void propsAreClearAlongTheirTopCorners()
    {
        PictureStore& s = PictureStore::instance();
        for (int k = 1; k <= WorldCatalogue().kindCount(); ++k) {
            const QImage image = s.prop(k);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12 - y; ++x) {
                    QCOMPARE(alphaAt(image, x, y), 0);
                    QCOMPARE(alphaAt(image, 95 - x, y), 0);
                }
        }
    }

    void theInvisiblePointerIsInvisible()
    {
        const QImage image = PictureStore::instance().noPointer();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                QCOMPARE(alphaAt(image, x, y), 0);
    }

    void picturesAreRenderedOncePerSize()
    {
        PictureStore& s = PictureStore::instance();
        // At ratio 1.5 the 96-pixel prop becomes 144 pixels. Equal cacheKey values show that the
        // second call returned the same image data rather than a fresh rendering.
        const QImage a = s.prop(5, 1.5);
        const QImage b = s.prop(5, 1.5);
        QCOMPARE(a.cacheKey(), b.cacheKey());
        QCOMPARE(a.size(), QSize(144, 144));
    }

    // A row of letters trembling at different heights makes a region of a
    // hundred pieces: it is painted as the one rectangle around them. Pieces
    // far apart, or a few with a lot of room between them, stay as they are.
    void changesArePaintedInTheCheaperPieces_data()
    {
        QTest::addColumn<QRegion>("changed");
        QTest::addColumn<bool>("asOne");
        QRegion letters;
        // Nine 48-wide rectangles 52 apart, with tops shifted by (k*7)%11 and heights varied by
        // (k*5)%9. The uneven edges split the region into many bands.
        for (int k = 0; k < 9; ++k)
            letters += QRect(300 + 52 * k, 200 + (k * 7) % 11, 48, 60 + (k * 5) % 9);
        QTest::newRow("a row of letters") << letters << true;
        QTest::newRow("one rectangle") << QRegion(10, 10, 300, 40) << true;
        QTest::newRow("two corners of a screen") << (QRegion(0, 0, 100, 60) + QRegion(1100, 900, 100, 60)) << false;
        QTest::newRow("three words, lines apart")
            << (QRegion(60, 16, 120, 24) + QRegion(50, 64, 140, 24) + QRegion(90, 112, 60, 24)) << false;
    }
    void changesArePaintedInTheCheaperPieces()
    {
        QFETCH(QRegion, changed);
        QFETCH(bool, asOne);
        const QRegion painted = CheaperToPaint(changed);
        // The expected result is either the single bounding rectangle or the region left exactly
        // as given.
        QCOMPARE(painted, asOne ? QRegion(changed.boundingRect()) : changed);
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
