#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/random.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "window/arrow_box.h"
#include "window/floor_view.h"
#include "window/main_window.h"
#include "window/talk_box.h"

using namespace bramble;

// Run at QT_SCALE_FACTOR 1 and 2 (see tests/CMakeLists.txt): the window lays
// out the same in its own units at both, and at 2 every picture is drawn at
// twice the pixels, not blown up from a picture made for 1.
class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void sameLayoutSharpPictures()
    {
        GameState state;
        state.PlayerName = QStringLiteral("Robin");
        state[Item::Matches] = kCarried;
        state[Item::Needle] = kCarried;
        Random random(0);
        FakeClock clock;
        MainWindow window(state, random, clock);
        QVERIFY(window.open());
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RefreshInventory(window.session());
        SelectItem(window.session(), Index(Item::Matches));
        const qreal dpr = window.devicePixelRatioF();
        QCOMPARE(dpr, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);

        // Where everything stands, in the window's own units.
        QStringList layout;
        auto place = [&](const char* what, const QWidget* w) {
            const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
            layout << QStringLiteral("%1 %2,%3 %4x%5").arg(QLatin1String(what)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        place("side bar", window.sideBar());
        for (int i = 0; i < 3; ++i)
            place("action", window.actionButton(i));
        place("use", window.useButton());
        place("current object", window.currentItem());
        place("slots", window.slotArea());
        place("needle", window.itemSlot(0));
        place("matches", window.itemSlot(2));
        place("item scroll", window.itemScroll());
        place("pan bar", window.panBar());
        place("save", window.saveButton());
        place("talk box", window.talkBox());
        place("marker", window.talkBox()->marker());
        for (int i = 0; i < 4; ++i)
            place("arrow", window.arrowBox()->arrow(i));
        const FloorView* floor = window.floor();
        for (QRect r : {floor->leftTileRect(0), floor->rightTileRect(99), floor->propRect(0)})
            layout << QStringLiteral("floor %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        const QString golden = QStringLiteral(BRAMBLE_LAYOUT_GOLDEN);
        if (qEnvironmentVariableIsSet("BRAMBLE_WRITE_GOLDEN")) {  // after a deliberate change of layout
            QFile out(golden);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
            out.write(layout.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        QFile file(golden);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(golden));
        QCOMPARE(layout.join(QLatin1Char('\n')), QString::fromUtf8(file.readAll()).trimmed());

        // The pictures, as painted: at 2 the toilet, the matches, the arrows
        // and the marker have detail between the pixels of a picture made for
        // 1. A picture blown up from 1 paints every pixel of it as a 2 x 2
        // block of one colour.
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.size(), window.size() * dpr);
        auto detail = [&](QRect logical) {
            const QRect r(logical.topLeft() * dpr, logical.size() * dpr);
            int blocks = 0, fine = 0;
            for (int y = r.top() & ~1; y + 1 <= r.bottom(); y += 2)
                for (int x = r.left() & ~1; x + 1 <= r.right(); x += 2) {
                    const QRgb a = shot.pixel(x, y);
                    if (qGray(a) < 8 && qGray(shot.pixel(x + 1, y + 1)) < 8)
                        continue;  // black background says nothing
                    ++blocks;
                    fine += a != shot.pixel(x + 1, y) || a != shot.pixel(x, y + 1) || a != shot.pixel(x + 1, y + 1);
                }
            return blocks ? double(fine) / blocks : 0.0;
        };
        auto where = [&](const QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        const QList<QPair<const char*, QRect>> pictures = {
            {"toilet", floor->propRect(0)},
            {"matches", where(window.itemSlot(2))},
            {"current object", where(window.currentItem())},
            {"up-right arrow", where(window.arrowBox()->arrow(2))},
        };
        for (const auto& [what, rect] : pictures) {
            const double share = detail(rect);
            if (dpr > 1)
                QVERIFY2(share > 0.2, qPrintable(QStringLiteral("%1: only %2 of its 2 x 2 blocks have detail").arg(QLatin1String(what)).arg(share)));
        }
    }
};

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
