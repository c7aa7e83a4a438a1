// bench_world: how long a world build and a painted room change take.
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_world

#include <QtTest>

#include "core/random.h"
#include "interaction/context.h"
#include "window/main_window.h"
#include "world/builder.h"

using namespace bramble;

class BenchWorld : public QObject {
    Q_OBJECT
private slots:
    void buildWorld()
    {
        GameState g;
        g.Progress[15] = 2;
        g.SaunaLit = 1;
        Random random(1);
        QBENCHMARK {
            BuildWorld(g, random);
        }
    }

    // A room change as the player sees it: build, work out the room, compose
    // its picture and paint the window.
    void loadRoomAndPaint()
    {
        GameState g;
        Random random(1);
            MainWindow window(g, random);
        window.resize(1280, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Context ctx{g, window, random};
        int room = 0;
        QFETCH(QString, paint);
        QBENCHMARK {
            room = room == 1 ? 2 : 1;
            LoadRoom(ctx, room);
            if (paint == QLatin1String("window"))
                window.repaint();
            else if (paint == QLatin1String("changed"))
                QCoreApplication::processEvents();  // what a room change repaints
        }
    }
    void loadRoomAndPaint_data()
    {
        QTest::addColumn<QString>("paint");
        QTest::newRow("composed, not painted") << "none";
        QTest::newRow("painted as it happens") << "changed";
        QTest::newRow("whole window repainted") << "window";
    }
};

QTEST_MAIN(BenchWorld)
#include "bench_world.moc"
