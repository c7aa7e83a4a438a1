#pragma once

// Shared by the start-up probes: report the moment of a first paint and the
// process's peak memory, then quit.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

inline long PeakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Prints "<nanoseconds since the epoch> <peak kB>" once the paint under way
// has finished, and ends the program.
inline void ReportFirstPaintAndQuit()
{
    QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, PeakKb());
        std::fflush(stdout);
        QApplication::exit(0);
    });
}
