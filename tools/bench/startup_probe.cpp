// startup_probe: the game's own start (GameApp) that quits at the first paint
// of its first window and prints "<nanoseconds since the epoch> <peak kB>".
// tools/bench/startup.sh compares it with bare_label.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/game_app.h"
#include "window/fonts.h"

namespace {

long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakKb());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return false;
    }
private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(bramble::GameFont(8));
    FirstPaint probe;
    app.installEventFilter(&probe);
    bramble::GameApp game;
    game.start();
    return QApplication::exec();
}
