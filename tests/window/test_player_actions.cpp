#include <QtTest>
#include <QFile>
#include <QRegularExpression>

#include "window/player_actions.h"

using namespace bramble;

namespace {

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The first table under `heading` in a Markdown file, without its head.
std::vector<HelpLine> markdownTable(const QStringList& lines, const QString& heading)
{
    std::vector<HelpLine> rows;
    const qsizetype start = lines.indexOf(heading);
    if (start < 0)
        return rows;
    qsizetype i = start + 1;
    while (i < lines.size() && !lines[i].startsWith(QLatin1Char('|')))
        ++i;
    for (i += 2; i < lines.size() && lines[i].startsWith(QLatin1Char('|')); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('|'));
        if (cells.size() >= 4)
            rows.push_back({cells[1].trimmed(), cells[2].trimmed()});
    }
    return rows;
}

// A line of the manual page as it reads: its font changes and its macro
// gone, a .BR's words run together as troff sets them.
QString troffText(const QString& line)
{
    static const QRegularExpression fonts(QStringLiteral(R"(\\f[BIRP])"));
    QString text = line;
    text.remove(fonts);
    if (text.startsWith(QLatin1String(".BR ")) || text.startsWith(QLatin1String(".B "))) {
        const bool alternate = text.startsWith(QLatin1String(".BR "));
        text = text.section(QLatin1Char(' '), 1);
        static const QRegularExpression args(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
        QStringList words;
        for (const QRegularExpressionMatch& m : args.globalMatch(text))
            words << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
        text = words.join(alternate ? QString() : QStringLiteral(" "));
    }
    return text;
}

// The tagged paragraphs of a manual page's section, up to its first plain one.
std::vector<HelpLine> manualSection(const QStringList& lines, const QString& section)
{
    std::vector<HelpLine> rows;
    qsizetype i = lines.indexOf(section);
    if (i < 0)
        return rows;
    for (++i; i < lines.size() && !lines[i].startsWith(QLatin1String(".SH")) && !lines[i].startsWith(QLatin1String(".PP"));
         ++i) {
        if (lines[i] != QLatin1String(".TP") || i + 1 >= lines.size())
            continue;
        HelpLine row{troffText(lines[++i]), {}};
        QStringList said;
        while (i + 1 < lines.size() && !lines[i + 1].startsWith(QLatin1Char('.')))
            said << troffText(lines[++i]);
        row.help = said.join(QLatin1Char(' '));
        rows.push_back(row);
    }
    return rows;
}

// The page says each line as a sentence of its own.
std::vector<HelpLine> asSentences(std::vector<HelpLine> lines)
{
    for (HelpLine& line : lines) {
        line.help[0] = line.help[0].toUpper();
        line.help += QLatin1Char('.');
    }
    return lines;
}

QString said(const HelpLine& line) { return line.controls + QStringLiteral(" | ") + line.help; }

// Where `written` strays from `table`: each row missing, wrong or extra, by name.
QStringList differences(const std::vector<HelpLine>& written, const std::vector<HelpLine>& table)
{
    QStringList out;
    for (std::size_t i = 0; i < std::max(written.size(), table.size()); ++i) {
        if (i >= written.size())
            out << QStringLiteral("row %1 is missing: \"%2\"").arg(i + 1).arg(said(table[i]));
        else if (i >= table.size())
            out << QStringLiteral("row %1 is none of the table's: \"%2\"").arg(i + 1).arg(said(written[i]));
        else if (!(written[i] == table[i]))
            out << QStringLiteral("row %1 reads \"%2\" where the table has \"%3\"")
                       .arg(i + 1)
                       .arg(said(written[i]), said(table[i]));
    }
    return out;
}

}  // namespace

class TestPlayerActions : public QObject {
    Q_OBJECT
private slots:
    // The README and the manual page list the keys and the pad's buttons
    // as the table binds them, in its order and its words.
    void documented_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("pad");
        const QString readme = QStringLiteral(BRAMBLE_SOURCE_DIR "/README.md");
        const QString manual = QStringLiteral(BRAMBLE_SOURCE_DIR "/packaging/bramblecap.6");
        QTest::newRow("README, keys") << readme << false;
        QTest::newRow("README, pad") << readme << true;
        QTest::newRow("manual page, keys") << manual << false;
        QTest::newRow("manual page, pad") << manual << true;
    }
    void documented()
    {
        QFETCH(QString, where);
        QFETCH(bool, pad);
        const QStringList lines = linesOf(where);
        QVERIFY2(!lines.isEmpty(), qPrintable(where));
        const ActionBindings defaults;
        const std::vector<HelpLine> table = pad ? PadHelp(defaults) : KeyHelp(defaults);
        const bool manual = where.endsWith(QLatin1String(".6"));
        const std::vector<HelpLine> written =
            manual ? manualSection(lines, pad ? QStringLiteral(".SH PAD") : QStringLiteral(".SH KEYS"))
                   : markdownTable(lines, pad ? QStringLiteral("### With a pad") : QStringLiteral("## Keys and comforts"));
        const QStringList wrong = differences(written, manual ? asSentences(table) : table);
        QVERIFY2(wrong.isEmpty(), qPrintable(where + QStringLiteral(":\n  ") + wrong.join(QStringLiteral("\n  "))));
    }

    // Every key and button of the table asks for its own row's action: two
    // rows on one key would leave one of them out of reach.
    void eachBindingReachesItsAction()
    {
        const ActionBindings defaults;
        for (const ActionRow& row : ActionTable()) {
            for (QKeyCombination key : row.keys)
                QVERIFY2(defaults.forKey(key) == row.action, row.name);
            for (PadButton button : row.pad)
                QVERIFY2(defaults.forPad(button) == row.action, row.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestPlayerActions)
#include "test_player_actions.moc"
