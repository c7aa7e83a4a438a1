#include "world/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

#include "core/game_state.h"

namespace bramble {

bool Condition::holds(const GameState& g) const
{
    int actual = 0;
    switch (var) {
    case Progress: actual = g.progress(index); break;
    case SaunaLit: actual = g.SaunaLit; break;
    case ScarecrowTorn: actual = g.ScarecrowTorn; break;
    case NestStage: actual = g.NestStage; break;
    }
    return (actual == value) == equal;
}

int CodeOfLabel(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('O'))
        return 10 + c.unicode() - 'A';
    return -1;
}

QChar LabelOfCode(int code)
{
    if (code >= 0 && code <= 9)
        return QLatin1Char(static_cast<char>('0' + code));
    if (code >= 10 && code <= 24)
        return QLatin1Char(static_cast<char>('A' + code - 10));
    return QLatin1Char('?');
}

namespace {

bool parseConditions(const QStringList& words, int from, std::vector<Condition>* out)
{
    static const QRegularExpression re(
        QStringLiteral("^(P(\\d+)|SaunaLit|ScarecrowTorn|NestStage)(=|!=)(\\d+)$"));
    if (from >= words.size())
        return true;
    if (words[from] != QLatin1String("if") || from + 1 >= words.size())
        return false;
    for (int i = from + 1; i < words.size(); ++i) {
        const auto m = re.match(words[i]);
        if (!m.hasMatch())
            return false;
        Condition c;
        const QString name = m.captured(1);
        if (name.startsWith(QLatin1Char('P'))) {
            c.var = Condition::Progress;
            c.index = m.captured(2).toInt();
            if (c.index > 15)
                return false;
        } else if (name == QLatin1String("SaunaLit")) {
            c.var = Condition::SaunaLit;
        } else if (name == QLatin1String("ScarecrowTorn")) {
            c.var = Condition::ScarecrowTorn;
        } else {
            c.var = Condition::NestStage;
        }
        c.equal = m.captured(3) == QLatin1String("=");
        c.value = m.captured(4).toInt();
        out->push_back(c);
    }
    return true;
}

}  // namespace

bool ParseCatalogue(const QString& text, Catalogue* out, QString* error)
{
    *out = Catalogue{};
    const QStringList lines = text.split(QLatin1Char('\n'));
    int room = -1;
    auto fail = [&](int line, const QString& why) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line + 1).arg(why);
        return false;
    };
    static const QRegularExpression randomRe(
        QStringLiteral("^random\\((\\d)-(\\d),(\\d)-(\\d)\\)$"));
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words[0] == QLatin1String("room")) {
            bool ok = false;
            room = words.size() == 2 ? words[1].toInt(&ok) : -1;
            if (!ok || room < 0 || room >= 17)
                return fail(n, QStringLiteral("bad room number"));
            continue;
        }
        if (room < 0)
            return fail(n, QStringLiteral("data before the first room"));
        RoomData& data = out->rooms[static_cast<std::size_t>(room)];
        if (words[0] == QLatin1String("grid")) {
            Grid grid;
            int next = 1;
            if (words.size() > 1 && words[1].startsWith(QLatin1String("base="))) {
                const QString b = words[1].mid(5);
                grid.base = b.size() == 1 ? CodeOfLabel(b[0]) : -1;
                if (grid.base < 0)
                    return fail(n, QStringLiteral("bad base code"));
                next = 2;
            }
            if (!parseConditions(words, next, &grid.when))
                return fail(n, QStringLiteral("bad condition"));
            for (int row = 0; row < 10; ++row) {
                if (++n >= lines.size())
                    return fail(n, QStringLiteral("grid ends early"));
                const QStringList cells = lines[n].split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (cells.size() != 10)
                    return fail(n, QStringLiteral("a grid row needs 10 cells"));
                for (int col = 0; col < 10; ++col) {
                    if (cells[col].size() != 2)
                        return fail(n, QStringLiteral("a cell is two characters"));
                    for (int half = 0; half < 2; ++half) {
                        const QChar c = cells[col][half];
                        const int code = c == QLatin1Char('.') ? -1 : CodeOfLabel(c);
                        if (code < 0 && c != QLatin1Char('.'))
                            return fail(n, QStringLiteral("unknown tile label"));
                        grid.halves[static_cast<std::size_t>(20 * row + 2 * col + half)] =
                            static_cast<short>(code);
                    }
                }
            }
            data.grids.push_back(grid);
            continue;
        }
        if (words[0] == QLatin1String("prop") && words.size() >= 3) {
            PropLine p;
            const auto m = randomRe.match(words[1]);
            if (m.hasMatch()) {
                p.random = true;
                p.rowLo = m.captured(1).toInt();
                p.rowHi = m.captured(2).toInt();
                p.colLo = m.captured(3).toInt();
                p.colHi = m.captured(4).toInt();
                if (p.rowLo > p.rowHi || p.colLo > p.colHi)
                    return fail(n, QStringLiteral("empty random range"));
            } else {
                bool ok = false;
                p.cell = words[1].toInt(&ok);
                if (!ok || p.cell < 0 || p.cell > 99)
                    return fail(n, QStringLiteral("bad cell"));
            }
            bool ok = false;
            p.kind = words[2].toInt(&ok);
            if (!ok || p.kind < 1 || p.kind > 43)
                return fail(n, QStringLiteral("bad prop kind"));
            if (!parseConditions(words, 3, &p.when))
                return fail(n, QStringLiteral("bad condition"));
            data.props.push_back(p);
            continue;
        }
        return fail(n, QStringLiteral("unknown line"));
    }
    for (int r = 0; r < 17; ++r)
        if (out->rooms[static_cast<std::size_t>(r)].grids.empty())
            return fail(static_cast<int>(lines.size()) - 1, QStringLiteral("room %1 has no grid").arg(r));
    return true;
}

const Catalogue& WorldCatalogue()
{
    static const Catalogue catalogue = [] {
        Catalogue c;
        QFile f(QStringLiteral(":/rooms.txt"));
        QString error = QStringLiteral("the room data is missing");
        if (!f.open(QIODevice::ReadOnly) || !ParseCatalogue(QString::fromUtf8(f.readAll()), &c, &error)) {
            // The data is compiled in; if it is broken the build is broken.
            std::fprintf(stderr, "bramblecap: room data: %s\n", qPrintable(error));
            std::abort();
        }
        return c;
    }();
    return catalogue;
}

}  // namespace bramble
