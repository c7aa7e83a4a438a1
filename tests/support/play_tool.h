#pragma once

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <functional>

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

// A walkthrough played in the game itself, a line at a time, as a player
// (the keyboard's, a screen reader's) takes it.
struct Walkthrough {
    QStringList lines;
    int next = 0;  // the line after the one in hand
    QString line;  // the line in hand, until it needs no more steps

    explicit Walkthrough(const QString& path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }

    // Plays lines while the game is ready for each: "continue" while the
    // talk waits, any other while it does not. `step` plays the line in
    // hand and says whether it needs more steps; `busy` whether a step is
    // under way or the walk has failed.
    void play(bool waiting, const std::function<bool()>& step, const std::function<bool()>& busy)
    {
        while (next < lines.size() || !line.isEmpty()) {
            if (line.isEmpty())
                line = lines[next++].section(QLatin1Char('#'), 0, 0).trimmed();
            if (line.isEmpty())
                continue;
            if ((Command(line) == QLatin1String("continue")) != waiting)
                return;
            const bool again = step();
            if (!again)
                line.clear();
            if (busy() || again)
                return;
        }
    }

    // The kind of prop the line in hand presses: its own, but for the
    // garden's gnomes, whose last six presses in a row are the code the
    // walkthrough was written for, here the one the game told (`code`,
    // once told), as a player who listened presses them.
    int propKind(int firstGnome, const QString& code) const
    {
        auto gnome = [firstGnome](const QString& l) {
            const int k = Command(l) == QLatin1String("prop") ? l.simplified().section(QLatin1Char(' '), 1, 1).toInt() : 0;
            return k >= firstGnome && k < firstGnome + 6;
        };
        const int kind = line.simplified().section(QLatin1Char(' '), 1, 1).toInt();
        if (!gnome(line) || code.size() != 6)
            return kind;
        int left = 0;  // this press and the gnome presses after it
        while (next - 1 + left < lines.size() && gnome(lines[next - 1 + left]))
            ++left;
        return left <= 6 ? firstGnome + code.at(6 - left).digitValue() - 1 : kind;
    }

    // A line left unplayed that asks for a step in the game; empty when the
    // lines the ending left are the tool's own.
    QString stepLeft() const
    {
        for (int n = next; n < lines.size(); ++n)
            if (QStringList({"continue", "look", "take", "interact", "use", "select", "move", "prop"}).contains(Command(lines[n])))
                return lines[n];
        return {};
    }
};

}  // namespace bramble::play
