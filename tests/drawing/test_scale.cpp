#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include "core/random.h"
#include "drawing/picture_store.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "panels/message_box.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/scaled.h"
#include "support/shown_game.h"
#include "support/scene_wait.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

// A game under way in the frog meadow (room 4: a whole floor, props, and a
// way up-left to the rainbow's end), the banana carried, in a window of
// `size`, scale to fit on or off.
struct Game {
    ScaledToFit fit;
    ShownGame shown;
    GameState& state = shown.state;
    MainWindow& window = shown.window;
    explicit Game(QSize size, bool fitting = true)
        : fit(fitting), shown(size, [](GameState& g) {
              g[Item::Banana] = kCarried;
              g.CurrentRoom = 4;
          })
    {
        LoadRoom(window.session(), 4);
    }
    FloorView* floor() const { return window.floor(); }
};

// How far apart two colours are, channel by channel.
int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The pixels of a widget that its picture colours, against its background,
// in the widget's own pixels (the screens of these tests are at ratio 1).
QList<QPoint> DrawnPixels(QWidget* widget)
{
    const QImage shot = widget->grab().toImage();
    const QRgb background = widget->palette().color(QPalette::Window).rgb();
    QList<QPoint> drawn;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (Distance(shot.pixel(x, y), background) > 90)
                drawn << QPoint(x, y);
    return drawn;
}

// The drawn pixel farthest from the widget's middle: a click there is on
// the picture only if the picture and the widget are one size.
QPoint FarthestDrawn(QWidget* widget)
{
    const QList<QPoint> drawn = DrawnPixels(widget);
    QPoint best(-1, -1);
    int bestDistance = -1;
    for (QPoint p : drawn) {
        const QPoint d = p - widget->rect().center();
        if (d.manhattanLength() > bestDistance) {
            bestDistance = d.manhattanLength();
            best = p;
        }
    }
    return best;
}

QImage FloorShot(const Game& g, const RoomView& view)
{
    g.floor()->showRoom(view);
    return g.floor()->grab().toImage();
}

// A window of the game as it comes: its scale, its size and the point size
// of every text in it.
struct Measured {
    double scale = 1;
    QSizeF size;
    QList<double> points;
};

QList<double> TextSizes(const QWidget* window)
{
    QList<double> points;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w))
            points << w->font().pointSizeF();
    return points;
}

Measured Measure(const QString& which)
{
    GameState state;
    FixedClock clock;
    Random random;
    QTemporaryDir saves;
    Measured m;
    if (which == "title menu") {
        TitleMenu menu(state, clock, random);
        m = {menu.scale().factor(), menu.size(), {}};
        for (int k = 0; k < 3; ++k)
            m.points << menu.word(k).font.pointSizeF();
    } else if (which == "new game") {
        NewGameDialog dialog;
        m = {WindowScale(&dialog).factor(), dialog.size(), TextSizes(&dialog)};
    } else if (which == "load game") {
        LoadDialog dialog(saves.path());
        m = {WindowScale(&dialog).factor(), dialog.size(), TextSizes(&dialog)};
    } else if (which == "message box") {
        QPointer<QTimer> watch = whenModal<QMessageBox>([&m](QMessageBox* box) {
            m = {WindowScale(box).factor(), QSizeF(), {box->font().pointSizeF()}};
            box->button(QMessageBox::No)->click();
        });
        AskBox(nullptr, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo);
        delete watch;
    } else if (which == "credits") {
        AboutBox box;
        m = {ScreenScale(&box).factor(), box.size(), TextSizes(&box)};
    } else if (which == "dream") {
        IntroScene dream(QStringLiteral("Wren"), 1);
        dream.start();
        m = {dream.scale().factor(), dream.pictureRect().size(), {dream.captionFont().pointSizeF()}};
        dream.abandon();
    } else if (which == "chapter card") {
        StartupScene card(clock, random);
        QTimer::singleShot(0, &card, [&] {
            m = {card.scale().factor(), card.flyerRect(1).size(), {}};
            card.abandon();
        });
        card.play(2);
    }
    return m;
}

}  // namespace

class TestScale : public QObject {
    Q_OBJECT
private slots:
    // Every target answers a click on the pixels it is drawn on, at a
    // scale of 1, one that is no whole number of pixels a half-cell, and 2.
    // Where a target is drawn is read from the screen, never from the
    // geometry the window hit-tests with.
    void clicksLandWhereDrawn_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("target");
        for (double scale : {1.0, 1.28, 2.0})
            for (const char* target : {"floor corners", "prop", "beside the prop", "arrow, outer half",
                                       "arrow, inner half", "marker", "inventory slot", "inventory slot, F10"})
                QTest::addRow("%s at %g", target, scale) << scale << QString::fromLatin1(target);
    }
    void clicksLandWhereDrawn()
    {
        QFETCH(double, scale);
        QFETCH(QString, target);
        // The game's own area times the scale: that scale fills it, at
        // once, or once F10 scales the game to fit.
        const bool byF10 = target.endsWith("F10");
        Game g(QSize(qCeil(kGameArea.width() * scale), qCeil(kGameArea.height() * scale)), !byF10);
        QVERIFY(qFuzzyCompare(g.window.scale().factor(), byF10 ? 1.0 : scale));
        MainWindow& w = g.window;
        FloorView* floor = g.floor();
        QSignalSpy tiles(floor, &FloorView::tileClicked);
        QSignalSpy props(floor, &FloorView::propClicked);

        if (target == "floor corners") {
            // The meadow's floor is a whole diamond: its drawn corners give
            // every cell's place.
            const QImage shot = floor->grab().toImage();
            QRect box;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (qGray(shot.pixel(x, y)) > 24)
                        box |= QRect(x, y, 1, 1);
            const double cellW = (box.width() + 2) / 10.0, cellH = (box.height() + 1) / 10.0;
            const double topX = box.left() - 1 + (box.width() + 2) / 2.0;
            for (int cell : {0, 9, 90, 99}) {
                const int r = cell / 10, c = cell % 10;
                const double x = topX + (r - c) * cellW / 2, y = box.top() + (r + c + 1) * cellH / 2;
                for (int half : {0, 1}) {
                    const QPoint at(qRound(x + (half ? 1 : -1) * cellW / 4), qRound(y));
                    tiles.clear();
                    QTest::mouseClick(floor, Qt::LeftButton, {}, at);
                    QCOMPARE(tiles.count(), 1);
                    QCOMPARE(tiles[0][0].toInt(), cell);
                    QCOMPARE(tiles[0][1].toInt(), half);
                }
            }
            return;
        }

        if (target == "prop" || target == "beside the prop") {
            // The meadow's first prop: where it colours the
            // floor, told by drawing the room with it and without any.
            const RoomView all = floor->room();
            RoomView none = all, first = all;
            none.propCount = 0;
            first.propCount = 1;
            const QImage bare = FloorShot(g, none), alone = FloorShot(g, first), shown = FloorShot(g, all);
            QList<QPoint> solid, clear;
            const QRect box = floor->propRect(0).adjusted(-4, -4, 4, 4) & floor->rect();
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const int d = Distance(alone.pixel(x, y), bare.pixel(x, y));
                    if (alone.pixel(x, y) != shown.pixel(x, y))
                        continue;  // another prop stands in front here
                    if (d > 150)
                        solid << QPoint(x, y);
                    else if (d == 0)
                        clear << QPoint(x, y);
                }
            QVERIFY(!solid.isEmpty() && !clear.isEmpty());
            // The hardest cases: a solid pixel with a clear one within two
            // pixels, and the reverse.
            auto nearOther = [](const QList<QPoint>& from, const QList<QPoint>& other) {
                for (QPoint p : from)
                    for (QPoint q : other)
                        if ((p - q).manhattanLength() <= 2)
                            return p;
                return QPoint(-1, -1);
            };
            const QPoint at = target == "prop" ? nearOther(solid, clear) : nearOther(clear, solid);
            QVERIFY(at.x() >= 0);
            QTest::mouseClick(floor, Qt::LeftButton, {}, at);
            QCOMPARE(props.count(), target == "prop" ? 1 : 0);
            QCOMPARE(tiles.count(), target == "prop" ? 0 : 1);
            return;
        }

        if (target.startsWith("arrow")) {
            // The up-left arrow is drawn on its outer half only; the drawn
            // pixel nearest the inner half, and the bare one just past it.
            ArrowButton* arrow = w.arrowBox()->arrow(0);
            QVERIFY(arrow->isVisible());
            const QList<QPoint> drawn = DrawnPixels(arrow);
            QVERIFY(!drawn.isEmpty());
            QPoint at = drawn.front();
            for (QPoint p : drawn)
                if (p.x() + p.y() > at.x() + at.y() && std::abs(p.x() - p.y()) < 4)
                    at = p;
            if (target.endsWith("inner half")) {
                at += QPoint(2, 2);
                QVERIFY(!drawn.contains(at));
            }
            QTest::mouseMove(arrow, at);
            QTest::mouseClick(arrow, Qt::LeftButton, {}, at);
            QCOMPARE(g.state.CurrentRoom, target.endsWith("outer half") ? 12 : 4);
            return;
        }

        if (target == "marker") {
            QSignalSpy continued(&w.stage(), &WindowStage::continued);
            int onPicture = -1;
            QTimer::singleShot(0, &w, [&] {
                PictureButton* marker = w.talkBox()->marker();
                QTest::mouseClick(marker, Qt::LeftButton, {}, FarthestDrawn(marker));
                onPicture = continued.count();
                if (!onPicture)
                    QTest::mouseClick(marker, Qt::LeftButton, {}, marker->rect().center());
            });
            QVERIFY(PlayAWait(w.session()));
            QCOMPARE(onPicture, 1);
            return;
        }

        // The banana between two neighbours in the column, clicked through
        // the window on its lowest drawn pixel, nearest the next slot:
        // whatever lies there takes the click, as a player's would.
        g.state[Item::Matches] = kCarried;
        g.state[Item::Heart] = kCarried;
        RefreshInventory(w.session());
        if (byF10) {
            QTest::keyClick(&w, Qt::Key_F10);
            QVERIFY(qFuzzyCompare(w.scale().factor(), scale));
        }
        PictureButton* banana = w.sideBar()->itemSlot(Index(Item::Banana));
        QVERIFY(banana->isVisible());
        const QList<QPoint> drawn = DrawnPixels(banana);
        QVERIFY(!drawn.isEmpty());
        const QPoint lowest = *std::max_element(drawn.begin(), drawn.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        const QPoint at = banana->mapTo(&w, lowest);
        QWidget* under = w.childAt(at);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&w, at));
        QCOMPARE(int(g.state.SelectedItem), Index(Item::Banana));
    }

    // Every window beside the main one comes at the scale of its screen:
    // the menus, dialogs, boxes and credits at the game's, the splash, the
    // cards and the dream at the one that fills the screen with their own
    // area. Sizes and texts grow by that one factor.
    void windowsComeAtTheirScale_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("scene");
        for (const char* which : {"title menu", "new game", "load game", "message box", "credits"})
            QTest::newRow(which) << QString::fromLatin1(which) << false;
        for (const char* which : {"dream", "chapter card"})
            QTest::newRow(which) << QString::fromLatin1(which) << true;
    }
    void windowsComeAtTheirScale()
    {
        QFETCH(QString, which);
        QFETCH(bool, scene);
        const QSizeF screen = QGuiApplication::primaryScreen()->geometry().size();
        const QSizeF available = QGuiApplication::primaryScreen()->availableGeometry().size();
        Measured plain, scaled;
        double s = 1;
        {
            ScaledToFit fit(false);
            plain = Measure(which);
        }
        {
            ScaledToFit fit(true);
            scaled = Measure(which);
            s = scene ? FitScale(kSceneArea, screen).factor() : ScreenScale(nullptr).factor();
        }
        QCOMPARE(plain.scale, 1.0);
        QVERIFY(s != 1.0);
        QVERIFY(qFuzzyCompare(scaled.scale, s));
        QVERIFY(qFuzzyCompare(s, scene ? std::min(screen.width() / 640, screen.height() / 480)
                                       : std::min(available.width() / 1116, available.height() / 600)));
        // Whole pixels, and a text's height by its face: near the factor.
        const QSizeF expected = plain.size * s;
        QVERIFY2(std::abs(scaled.size.width() - expected.width()) <= std::max(2.0, 0.05 * expected.width()) &&
                     std::abs(scaled.size.height() - expected.height()) <= std::max(2.0, 0.05 * expected.height()),
                 qPrintable(QStringLiteral("%1 x %2, not about %3 x %4").arg(scaled.size.width()).arg(scaled.size.height())
                                .arg(expected.width()).arg(expected.height())));
        QCOMPARE(scaled.points.size(), plain.points.size());
        for (int i = 0; i < plain.points.size(); ++i)
            QVERIFY(qFuzzyCompare(scaled.points[i], plain.points[i] * s));
    }

    // Scaled to fit on a 1024 x 768 or a 1280 x 800 screen, the whole floor
    // of every room and every prop on it stand clear of the side bar, the
    // arrows and the talk box, inside the window. Without the setting the
    // far corner of room 7, the mirror's room, runs off the smaller screen.
    void wholeFloorVisible_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fitting");
        QTest::addColumn<bool>("visible");
        QTest::newRow("1024 x 768, scaled to fit") << QSize(1024, 768) << true << true;
        QTest::newRow("1280 x 800, scaled to fit") << QSize(1280, 800) << true << true;
        QTest::newRow("1024 x 768, the layout's own size") << QSize(1024, 768) << false << false;
    }
    void wholeFloorVisible()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fitting);
        QFETCH(bool, visible);
        Game g(size, fitting);
        MainWindow& w = g.window;
        // Halves whose picture shows anything at all.
        PictureStore& store = PictureStore::instance();
        auto shows = [&store](int code, int half) {
            const QImage image = store.tileHalf(code, half).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) > 8)
                        return true;
            return false;
        };
        const QRect free(w.sideBar()->width(), 0, w.width() - w.sideBar()->width(), w.talkBox()->y());
        const QRect arrows = w.arrowBox()->geometry();
        QStringList hidden;
        for (int room = 0; room < WorldCatalogue().roomCount(); ++room) {
            LoadRoom(w.session(), room);
            const RoomView& view = g.floor()->room();
            for (int cell = 0; cell < 100; ++cell)
                for (int half : {0, 1}) {
                    const QRect r = half ? g.floor()->rightTileRect(cell) : g.floor()->leftTileRect(cell);
                    if (shows(view.tileCode(cell, half), half) && (!free.contains(r) || r.intersects(arrows)))
                        hidden << QStringLiteral("room %1 cell %2").arg(room).arg(cell);
                }
            for (int n = 0; n < view.propCount; ++n) {
                const QRect r = g.floor()->propRect(n);
                if (r.left() < free.left() || r.right() > free.right() || r.bottom() > free.bottom())
                    hidden << QStringLiteral("room %1 prop %2").arg(room).arg(view.kindOf(n));
            }
        }
        if (visible)
            QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
        else
            QVERIFY(hidden.contains(QStringLiteral("room 7 cell 90")));
    }
};

QTEST_MAIN(TestScale)
#include "test_scale.moc"
