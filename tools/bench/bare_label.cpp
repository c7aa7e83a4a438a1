// bare_label: the smallest Qt window, a QLabel that quits at its first paint
// and prints "<nanoseconds since the epoch> <peak kB>", as a yardstick for
// the game's start-up.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <ctime>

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

class Label : public QLabel {
public:
    using QLabel::QLabel;
protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        if (done_)
            return;
        done_ = true;
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakKb());
            std::fflush(stdout);
            QApplication::exit(0);
        });
    }
private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Label label(QStringLiteral("Hello"));
    label.show();
    return QApplication::exec();
}
