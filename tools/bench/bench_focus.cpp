// bench_focus: moving the keyboard's focus, from the arrow key to the
// window's new pixels, and what it repaints. In the frog meadow at 1280 x
// 800, the focus goes back and forth along a row of things; every paint of
// every part of the window is gathered, and what lies outside the ring's
// old and new places is counted.
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_focus -median 5

#include <QtTest>
#include <QPaintEvent>

#include "core/clock.h"
#include "core/random.h"
#include "game_window/main_window.h"
#include "interaction/session.h"
#include "keys/target_focus.h"

using namespace bramble;

namespace {

// Every paint in `window`, gathered in the window's pixels.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : window_(window)
    {
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            painted += static_cast<QPaintEvent*>(event)->region().translated(w->mapTo(window_, QPoint(0, 0)));
        }
        return false;
    }

private:
    QWidget* window_;
};

qint64 area(const QRegion& region)
{
    qint64 sum = 0;
    for (const QRect& r : region)
        sum += qint64(r.width()) * r.height();
    return sum;
}

}  // namespace

class BenchFocus : public QObject {
    Q_OBJECT
private slots:
    void moveTheFocus()
    {
        GameState g;
        g[Item::Needle] = kCarried;
        g.CurrentRoom = 4;  // the frog meadow: frogs in a row
        Random random{1};
        SystemClock clock;
        MainWindow window{g, random, clock};
        window.resize(1280, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !window.open())
            qFatal("the window never showed");
        QCoreApplication::processEvents();
        TargetFocus* focus = window.targetFocus();
        QTest::keyClick(&window, Qt::Key_Down);  // the focus shows
        QCoreApplication::processEvents();

        PaintWatch watch(&window);
        QRegion ringed, outside;
        int moves = 0;
        Qt::Key key = Qt::Key_Right;
        QBENCHMARK {
            const QRect before = focus->ring()->geometry();
            std::optional<ClickTarget> was = focus->target();
            QTest::keyClick(&window, key);
            if (focus->target() && was && focus->target()->sameAs(*was)) {
                // The row's end: back the other way.
                key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
                QTest::keyClick(&window, key);
            }
            watch.painted = QRegion();
            QCoreApplication::processEvents();  // the paint
            const QRegion ring = QRegion(before) + focus->ring()->geometry();
            ringed += watch.painted & ring;
            outside += watch.painted - ring;
            ++moves;
        }
        const qint64 windowArea = qint64(window.width()) * window.height();
        qInfo("focus moves: %d; repainted outside the ring's old and new places: %lld pixels; all the ring's places "
              "together %.2f %% of the window",
              moves, area(outside), 100.0 * area(ringed) / windowArea);
        QVERIFY(outside.isEmpty());
    }
};

QTEST_MAIN(BenchFocus)
#include "bench_focus.moc"
