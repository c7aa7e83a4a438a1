// bench_saves: the Load Game dialog over a folder of many saves.
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_saves [count]
// Fills a temporary folder with `count` saves (100000 unless told), then
// prints how long the listing alone takes, how long the start takes to look
// for leftovers of killed saves there, how long the dialog takes to be
// built and to show every save, and the longest the window went without
// answering meanwhile: the widest gap between two ticks of a 10 ms timer.

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "interaction/saving.h"
#include "menus/load_dialog.h"

using namespace bramble;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    StoryState story;
    story.SelectedItem = -1;
    const QByteArray bytes = EncodeSave(story);
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(QStringLiteral("Player %1.QSV").arg(i, 6, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "bench_saves: cannot write the saves in %s\n", qPrintable(dir.path()));
            return 1;
        }
    }

    QElapsedTimer clock;
    clock.start();
    const qsizetype listed = ListSaves(dir.path()).size();
    const double listing = clock.nsecsElapsed() / 1e6;
    // What the start pays to clear killed saves' leftovers from such a folder.
    clock.restart();
    RemoveLeftoverSaves(dir.path());
    const double clearing = clock.nsecsElapsed() / 1e6;

    qint64 last = 0, widest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        widest = std::max(widest, now - last);
        last = now;
    });
    clock.restart();
    tick.start();
    LoadDialog dialog(dir.path());
    const double built = clock.nsecsElapsed() / 1e6;
    widest = std::max<qint64>(widest, qint64(built));
    last = clock.elapsed();
    dialog.show();
    while (dialog.fileList()->count() < listed && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    const double shown = clock.nsecsElapsed() / 1e6;
    // The last rows on screen, and the list answering a key after them.
    dialog.fileList()->setCurrentRow(int(listed) - 1);
    QCoreApplication::processEvents();
    const double chosen = clock.nsecsElapsed() / 1e6;

    std::printf("saves in the folder          %d\n", count);
    std::printf("listed by ListSaves          %lld in %.0f ms\n", static_cast<long long>(listed), listing);
    std::printf("leftovers looked for         %.0f ms\n", clearing);
    std::printf("dialog built                 %.0f ms\n", built);
    std::printf("every save in the list       %.0f ms\n", shown);
    std::printf("last save chosen             %.0f ms\n", chosen);
    std::printf("longest the window stalled   %lld ms\n", static_cast<long long>(widest));
    return 0;
}
