/*
 * Checks the floor geometry: where each cell's left and right halves sit relative to a floor
 * origin, which half a point falls in, and how the origin's x follows the window width and the
 * pan. Each test pairs a _data table with a body that fetches one row at a time. All expectations
 * are worked in the same integer units as Point.
 */
#include <QtTest>

#include "world/floor.h"

using namespace bramble;

class TestFloor : public QObject {
    Q_OBJECT
private slots:
    void corners_data()
    {
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::newRow("origin") << 0 << 0;
        QTest::newRow("centred on a wide window") << 10245 << 0;
        QTest::newRow("panned left, shaken up") << -3000 << -120;
    }
    void corners()
    {
        QFETCH(int, x0);
        QFETCH(int, y0);
        const Point o{x0, y0};
        // The expected places fit 720 across and 360 down per step: cell 9's nine steps give x0 −
        // 6480 and y0 + 3240, cell 90's give x0 + 6480, and cell 99's cancel across while adding
        // up to 6480 down.
        QCOMPARE(LeftTilePlace(0, o), (Point{x0, y0}));
        QCOMPARE(LeftTilePlace(9, o), (Point{x0 - 6480, y0 + 3240}));   // left corner
        QCOMPARE(LeftTilePlace(90, o), (Point{x0 + 6480, y0 + 3240}));  // right corner
        QCOMPARE(LeftTilePlace(99, o), (Point{x0, y0 + 6480}));         // bottom corner
        // A right half sits 720 to the right of its cell's left half.
        QCOMPARE(RightTilePlace(99, o), (Point{x0 + 720, y0 + 6480}));
    }

    // A point belongs to the half whose triangle holds it; the rectangles of
    // neighbouring halves overlap, their triangles do not.
    void halfAt_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("cell");  // -1: outside the floor
        QTest::addColumn<int>("half");
        QTest::newRow("cell 0 left, near the top vertex") << 700.0 << 30.0 << 0 << 0;
        QTest::newRow("cell 0 right") << 760.0 << 300.0 << 0 << 1;
        QTest::newRow("top-left box corner is outside") << 10.0 << 10.0 << -1 << 0;
        // The lower-left corner of cell 0's left box lies in cell 1's right half.
        QTest::newRow("cell 1 right, inside cell 0's left box") << 100.0 << 700.0 << 1 << 1;
        QTest::newRow("cell 10 left, inside cell 0's right box") << 1420.0 << 700.0 << 10 << 0;
        QTest::newRow("bottom corner cell 99") << 700.0 << 6480.0 + 700 << 99 << 0;
        QTest::newRow("left corner cell 9") << -6470.0 << 3240.0 + 360 << 9 << 0;
        // Each point is its cell's place from corners() plus an offset: cell 90 sits at (6480,
        // 3240), so x + 1430 lands past the 720 where its right half begins.
        QTest::newRow("right corner cell 90") << 6480.0 + 1430 << 3240.0 + 360 << 90 << 1;
        QTest::newRow("below the floor") << 720.0 << 7300.0 << -1 << 0;
        QTest::newRow("beyond the right corner") << 8000.0 << 3600.0 << -1 << 0;
    }
    void halfAt()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, cell);
        QFETCH(int, half);
        const auto hit = HalfAt(x, y, Point{0, 0});
        if (cell < 0) {
            QVERIFY(!hit);
            return;
        }
        QVERIFY(hit);
        QCOMPARE(hit->cell, cell);
        QCOMPARE(hit->half, half);
        // The same place with the floor moved answers the same.
        QCOMPARE(HalfAt(x + 4500, y + 15, Point{4500, 15}), hit);
    }

    void originFollowsWindowAndPan_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pan");
        QTest::addColumn<int>("x0");
        // 12000 − 1620 − 720 = 9660, half of it is 4830, plus 1620 gives 6450; each pan step moves
        // that by 3000.
        QTest::newRow("800 px wide") << 12000 << 0 << 1620 + (12000 - 1620 - 720) / 2;
        // 12015 leaves 9675, whose half 4837.5 comes out as 4838, giving 6458.
        QTest::newRow("odd width rounds") << 12015 << 0 << 6458;
        QTest::newRow("panned left") << 12000 << -1 << 1620 + (12000 - 1620 - 720) / 2 - 3000;
        QTest::newRow("panned right") << 12000 << 1 << 1620 + (12000 - 1620 - 720) / 2 + 3000;
    }
    void originFollowsWindowAndPan()
    {
        QFETCH(int, width);
        QFETCH(int, pan);
        QFETCH(int, x0);
        QCOMPARE(FloorOriginX(width, 1620, pan), x0);
    }
};

QTEST_GUILESS_MAIN(TestFloor)
#include "test_floor.moc"
