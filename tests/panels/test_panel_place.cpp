#include <QtTest>

#include "core/random.h"
#include "drawing/comfort.h"
#include "floor/arrow_box.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "panels/conversation_log.h"
#include "panels/panel_place.h"
#include "support/fake_clock.h"
#include "support/scaled.h"
#include "support/wait.h"

using namespace bramble;

class TestPanelPlace : public QObject {
    Q_OBJECT
private slots:
    // Where a panel opens, by the room the window and the screen leave.
    void beside_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QRect>("floor");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("taken");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 1280, 1024);
        const QRect window = screen, free(108, 0, 1172, 830), floor(238, 0, 960, 480);
        // The window over the screen, room below the floor: the log's near
        // corner, and the book's on the other side.
        QTest::newRow("room below the floor, right") << window << free << floor << screen << QRect() << true
                                                     << QPoint(1280 - 16 - 482, 830 - 16 - 321);
        QTest::newRow("room below the floor, left, the log open")
            << window << free << floor << screen << QRect(782, 493, 482, 321) << false << QPoint(108 + 16, 493);
        QTest::newRow("the near side taken: the far side")
            << window << free << floor << screen << QRect(124, 493, 482, 321) << false << QPoint(782, 493);
        // A small window whose floor fills it: beside the window, on the
        // side asked for, where the screen has room; else on the other.
        QTest::newRow("a small window, room on the right")
            << QRect(0, 0, 700, 600) << QRect(108, 0, 592, 500) << QRect(108, 0, 592, 500) << screen << QRect()
            << true << QPoint(716, 16);
        QTest::newRow("a small window on the right, asked for the right")
            << QRect(580, 0, 700, 600) << QRect(688, 0, 592, 500) << QRect(688, 0, 592, 500) << screen << QRect()
            << true << QPoint(580 - 16 - 482, 16);
    }
    void beside()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, free);
        QFETCH(QRect, floor);
        QFETCH(QRect, screen);
        QFETCH(QRect, taken);
        QFETCH(bool, right);
        QFETCH(QPoint, place);
        PanelRoom room{window, free, floor, screen, {}, 16};
        if (!taken.isNull())
            room.taken << taken;
        QCOMPARE(PanelPlace(room, QSize(482, 321), right), place);
    }

    // The settings at the title open beside its menu: right of it where
    // the screen has room, else left, below or above; else where they hide
    // the least of it.
    void besideTheTitle_data()
    {
        QTest::addColumn<QRect>("menu");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("place");
        const QSize size(340, 500);
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("room on the right") << QRect(507, 427, 266, 169) << screen << QPoint(507 + 266 + 16, 261);
        QTest::newRow("room on the left only")
            << QRect(900, 427, 266, 169) << screen << QPoint(900 - 16 - size.width(), 261);
        QTest::newRow("room below only")
            << QRect(300, 10, 700, 169) << QRect(0, 0, 1280, 800) << QPoint(479, 10 + 169 + 16);
        QTest::newRow("room nowhere: the least hidden")
            << QRect(267, 315, 266, 169) << QRect(0, 0, 800, 800) << QPoint(800 - 340, 149);
    }
    void besideTheTitle()
    {
        QFETCH(QRect, menu);
        QFETCH(QRect, screen);
        QFETCH(QPoint, place);
        QCOMPARE(BesidePlace(menu, QSize(340, 500), screen, 16), place);
    }

    // With no room anywhere (1024 x 768, the window over the screen), the
    // panel still keeps to the floor's empty corners, far from its middle,
    // and clear of the side bar and the talk box.
    void noRoomAnywhere()
    {
        const QRect screen(0, 0, 1024, 768), free(108, 0, 916, 640), floor(110, 0, 960, 480);
        const QSize size(482, 321);
        const QRect place(PanelPlace(PanelRoom{screen, free, floor, screen, {}, 16}, size, true), size);
        QVERIFY(free.contains(place));
        QRect middle(QPoint(), size);
        middle.moveCenter(floor.center());
        QVERIFY2(DiamondOverlap(place, floor) * 3 < DiamondOverlap(middle, floor),
                 qPrintable(QStringLiteral("%1 against %2").arg(DiamondOverlap(place, floor)).arg(DiamondOverlap(middle, floor))));
    }

    // The diamond's own area, and none of its empty corners.
    void diamondOverlap()
    {
        const QRect box(100, 50, 400, 200);
        QVERIFY(std::abs(DiamondOverlap(box, box) - 400 * 200 / 2) <= 200);
        QCOMPARE(DiamondOverlap(QRect(100, 50, 100, 50), box), 0);
        QCOMPARE(DiamondOverlap(QRect(0, 0, 50, 50), box), 0);
    }

    // The log and the book, opened in the game at 1280 x 1024, stand beside
    // the floor and clear of each other, the side bar, the exits and the
    // talk box.
    void theGameOpensThemBesideTheFloor_data()
    {
        QTest::addColumn<double>("text");
        QTest::newRow("the text as made") << 1.0;
        // Grown with it, the book lay over most of the floor.
        QTest::newRow("the text at 200 %") << 2.0;
    }
    void theGameOpensThemBesideTheFloor()
    {
        QFETCH(double, text);
        SetComforts({text, false, false});
        const auto asMade = qScopeGuard([] { SetComforts(Comfort()); });
        ScaledToFit fit(false);
        GameState state;
        state[Item::Needle] = kCarried;
        Random random{0};
        FakeClock clock;
        MainWindow window(state, random, clock);
        window.setGeometry(0, 0, 1280, 1024);
        window.show();
        QVERIFY(Exposed(&window));
        QVERIFY(window.open());
        QTest::keyClick(&window, Qt::Key_H);
        QTest::keyClick(&window, Qt::Key_F3);
        const QRect log = window.log()->frameGeometry(), book = window.hints()->book()->frameGeometry();
        QVERIFY(window.log()->isVisible() && window.hints()->book()->isVisible());
        QVERIFY(!log.intersects(book));
        // The floor moves over as the side bar widens with the text.
        const QRect floor(window.mapToGlobal(QPoint(238 + window.sideBar()->width() - 108, 0)), QSize(960, 480));
        QCOMPARE(DiamondOverlap(log, floor), 0);
        QCOMPARE(DiamondOverlap(book, floor), 0);
        for (const QWidget* held : {static_cast<QWidget*>(window.sideBar()), static_cast<QWidget*>(window.talkBox()),
                                    static_cast<QWidget*>(window.arrowBox())}) {
            const QRect there(held->mapToGlobal(QPoint(0, 0)), held->size());
            QVERIFY(!log.intersects(there));
            QVERIFY(!book.intersects(there));
        }
    }
};

// On a screen of 1280 x 1024, as a player's, rather than the offscreen
// platform's own 800 x 600.
int main(int argc, char** argv)
{
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/screens-XXXXXX.json"));
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "player", "x": 0, "y": 0, "width": 1280, "height": 1024,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestPanelPlace test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_panel_place.moc"
