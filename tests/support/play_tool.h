#pragma once

#include <QProcess>
#include <QStringList>

// The play tool (tools/playscript) run as a test runs it: a script in, its
// transcript out.
namespace bramble::play {

struct Run {
    QStringList lines;  // the transcript
    int status = -1;
};

inline Run Play(const QString& tool, const QStringList& script)
{
    QProcess p;
    p.start(tool, {});
    p.write(script.join(QLatin1Char('\n')).toUtf8() + '\n');
    p.closeWriteChannel();
    if (!p.waitForFinished(20000))
        return {{QStringLiteral("the play tool did not finish")}, -1};
    return {QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), p.exitCode()};
}

// The command word of a script line; empty for a blank or a comment.
inline QString Command(const QString& line)
{
    return line.section(QLatin1Char('#'), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0);
}

}  // namespace bramble::play
