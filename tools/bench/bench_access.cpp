// bench_access: what the game's faces for a screen reader cost. A painted
// room change with none installed, with them installed and no reader
// asking (the player without a reader: the same), and with the whole tree
// read after each change (what a reader's walk costs); and the first walk
// of the main window's tree.
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_access -median 5

#include <QtTest>
#include <QAccessible>
#include <functional>

#include "core/clock.h"
#include "core/random.h"
#include "game_window/accessibility.h"
#include "game_window/main_window.h"
#include "interaction/session.h"
#include "world/builder.h"

using namespace bramble;

namespace {

// Every face of the tree under `face`, as a reader's walk reads them: name,
// place and what it can do.
int walk(QAccessibleInterface* face)
{
    if (!face)
        return 0;
    int read = 1;
    (void)face->text(QAccessible::Name);
    (void)face->rect();
    (void)face->state();
    for (int i = 0; i < face->childCount(); ++i)
        read += walk(face->child(i));
    return read;
}

// A main window at 1280 x 800, shown.
struct Shown {
    GameState g;
    Random random{1};
    SystemClock clock;
    MainWindow window{g, random, clock};
    Shown()
    {
        window.resize(1280, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window never showed");
    }
};

}  // namespace

class BenchAccess : public QObject {
    Q_OBJECT
private slots:
    // The rows run in order: the faces are installed from the second on,
    // for the rest of the run, as the game installs them at its start.
    void roomChange()
    {
        QFETCH(bool, faces);
        QFETCH(bool, read);
        if (faces)
            InstallAccessibility();
        Shown shown;
        int room = 0;
        QBENCHMARK {
            room = room == 1 ? 2 : 1;
            LoadRoom(shown.window.session(), room);
            QCoreApplication::processEvents();
            if (read)
                walk(QAccessible::queryAccessibleInterface(&shown.window));
        }
    }
    void roomChange_data()
    {
        QTest::addColumn<bool>("faces");
        QTest::addColumn<bool>("read");
        QTest::newRow("no faces") << false << false;
        QTest::newRow("faces, no reader") << true << false;
        QTest::newRow("faces, read after each change") << true << true;
    }

    // A reader's first walk of the main window, in the bathroom: every face
    // made, named and placed.
    void firstWalk()
    {
        InstallAccessibility();
        Shown shown;
        LoadRoom(shown.window.session(), 0);
        QCoreApplication::processEvents();
        QElapsedTimer first;
        first.start();
        const int read = walk(QAccessible::queryAccessibleInterface(&shown.window));
        qInfo("first walk: %d faces in %.2f ms", read, first.nsecsElapsed() / 1e6);
    }
};

QTEST_MAIN(BenchAccess)
#include "bench_access.moc"
