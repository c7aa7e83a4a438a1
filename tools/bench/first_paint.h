#pragma once

// Shared by the start-up probes: report the moment of a first paint and the
// process's peak memory, then quit.

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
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

// Prints "<nanoseconds since the epoch> <peak kB>" as the first paint
// begins, and ends the program there. Both probes stop at the same moment:
// the game's first window (the splash) sleeps right after its first paint,
// so nothing later would come back in time to be measured.
inline void ReportFirstPaintAndQuit()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, PeakKb());
    std::fflush(stdout);
    std::_Exit(0);
}
