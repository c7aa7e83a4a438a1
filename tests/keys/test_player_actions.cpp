#include <QtTest>
#include <QFile>
#include <QRegularExpression>

#include "core/language.h"
#include "keys/player_actions.h"

using namespace bramble;

Q_DECLARE_METATYPE(bramble::PlayerAction)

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
// gone, a .BR's words run together as troff sets them, its unbreakable
// spaces (French sets one before a colon, a fixed one) the catalogue's
// no-break spaces.
QString troffText(const QString& line)
{
    static const QRegularExpression fonts(QStringLiteral(R"(\\f[BIRP])"));
    QString text = line;
    text.remove(fonts);
    static const QRegularExpression unbreakable(QStringLiteral(R"(\\[~ ])"));
    text.replace(unbreakable, QString(QChar(0x00A0)));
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

// The lines of a manual page's section: the English page's section of that
// heading, or the section in the same place of a translated page, whose
// headings are its language's.
QStringList manualSection(const QStringList& lines, const QString& heading)
{
    qsizetype place = 0;
    for (const QString& line : linesOf(QStringLiteral(BRAMBLE_SOURCE_DIR "/packaging/bramblecap.6"))) {
        if (line == heading)
            break;
        if (line.startsWith(QLatin1String(".SH ")))
            ++place;
    }
    QStringList section;
    qsizetype seen = -1;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String(".SH ")))
            ++seen;
        else if (seen == place)
            section << line;
    }
    return section;
}

// The tagged paragraphs of a manual page's section, up to its first plain one.
std::vector<HelpLine> manualEntries(const QStringList& section)
{
    std::vector<HelpLine> rows;
    for (qsizetype i = 0; i < section.size() && !section[i].startsWith(QLatin1String(".PP")); ++i) {
        if (section[i] != QLatin1String(".TP") || i + 1 >= section.size())
            continue;
        HelpLine row{troffText(section[++i]), {}};
        QStringList said;
        while (i + 1 < section.size() && !section[i + 1].startsWith(QLatin1Char('.')))
            said << troffText(section[++i]);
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

// The manual page in that language, as packaging/ keeps it: bramblecap.6
// in English, bramblecap.<code>.6 in another.
QString manualPage(const QString& language)
{
    return language == QLatin1String("en") ? QStringLiteral(BRAMBLE_SOURCE_DIR "/packaging/bramblecap.6")
                                           : QStringLiteral(BRAMBLE_SOURCE_DIR "/packaging/bramblecap.%1.6").arg(language);
}

// How many tagged paragraphs each section of a manual page has, in order:
// the sections' names are translated, their number and order are not.
QList<int> entriesBySection(const QStringList& lines)
{
    QList<int> counts;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String(".SH ")))
            counts << 0;
        else if (line == QLatin1String(".TP") && !counts.isEmpty())
            ++counts.last();
    }
    return counts;
}

// The tags of a section's tagged paragraphs, as written.
QStringList tagsOf(const QStringList& section)
{
    QStringList tags;
    for (qsizetype i = 0; i + 1 < section.size(); ++i)
        if (section[i] == QLatin1String(".TP"))
            tags << section[i + 1];
    return tags;
}

constexpr auto kPad = Qt::KeypadModifier;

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
    // The README and the manual pages list the keys and the pad's buttons
    // as the table binds them, in its order and its words: each translated
    // page in the words the help (F1) says in its language, Qt's names of
    // the keys included.
    void documented_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pad");
        const QString readme = QStringLiteral(BRAMBLE_SOURCE_DIR "/README.md");
        QTest::newRow("README, keys") << readme << QStringLiteral("en") << false;
        QTest::newRow("README, pad") << readme << QStringLiteral("en") << true;
        for (const QString& language : Languages()) {
            const QString manual = manualPage(language);
            QTest::addRow("manual page %s, keys", qPrintable(language)) << manual << language << false;
            QTest::addRow("manual page %s, pad", qPrintable(language)) << manual << language << true;
        }
    }
    void documented()
    {
        QFETCH(QString, where);
        QFETCH(QString, language);
        QFETCH(bool, pad);
        const QStringList lines = linesOf(where);
        QVERIFY2(!lines.isEmpty(), qPrintable(where));
        QVERIFY(UseLanguage(language));
        const ActionBindings defaults;
        const std::vector<HelpLine> table = pad ? PadHelp(defaults) : KeyHelp(defaults);
        UseLanguage(QStringLiteral("en"));
        const bool manual = where.endsWith(QLatin1String(".6"));
        const std::vector<HelpLine> written =
            manual ? manualEntries(manualSection(lines, pad ? QStringLiteral(".SH PAD") : QStringLiteral(".SH KEYS")))
                   : markdownTable(lines, pad ? QStringLiteral("### With a pad") : QStringLiteral("## Keys and comforts"));
        const QStringList wrong = differences(written, manual ? asSentences(table) : table);
        // Each row said in full: a catalogue's edit can stray from a page in
        // many rows at once, more than one message holds.
        for (const QString& row : wrong)
            qWarning().noquote() << row;
        QVERIFY2(wrong.isEmpty(), qPrintable(where + QStringLiteral(" strays from the help in the rows above")));
    }

    // Each translated manual page has the English page's sections in its
    // order, each with as many entries: a key, a file or a variable added
    // to the English page and not to a translation fails here, whichever
    // section it is in. The variables keep their names in every language.
    void manualPagesKeepTheirForm_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            if (language != QLatin1String("en"))
                QTest::newRow(qPrintable(language)) << language;
    }
    void manualPagesKeepTheirForm()
    {
        QFETCH(QString, language);
        const QStringList english = linesOf(manualPage(QStringLiteral("en")));
        const QStringList translated = linesOf(manualPage(language));
        QVERIFY2(!translated.isEmpty(), qPrintable(manualPage(language)));
        QCOMPARE(entriesBySection(translated), entriesBySection(english));
        const QString environment = QStringLiteral(".SH ENVIRONMENT");
        QCOMPARE(tagsOf(manualSection(translated, environment)), tagsOf(manualSection(english, environment)));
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

    // A key of the player's own: free keys are taken in place of the
    // action's others, and only the action's; a key another action has,
    // or a modifier alone, is refused with the reason, changing nothing.
    void bindingAKey_data()
    {
        QTest::addColumn<PlayerAction>("action");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("refused");  // empty: taken
        QTest::addColumn<QList<QKeyCombination>>("keys");  // the action's, after
        using A = PlayerAction;
        QTest::newRow("a free key") << A::Look << QKeyCombination(Qt::Key_K) << QString()
                                    << QList<QKeyCombination>{Qt::Key_K};
        QTest::newRow("with a modifier") << A::Log << QKeyCombination(Qt::CTRL | Qt::Key_J) << QString()
                                         << QList<QKeyCombination>{Qt::CTRL | Qt::Key_J};
        QTest::newRow("its own key again") << A::GoOn << QKeyCombination(Qt::Key_Space) << QString()
                                           << QList<QKeyCombination>{Qt::Key_Space};
        QTest::newRow("a keypad key brings its twin")
            << A::ExitUpLeft << QKeyCombination(kPad | Qt::Key_5) << QString()
            << QList<QKeyCombination>{kPad | Qt::Key_5, kPad | Qt::Key_Clear};
        QTest::newRow("another action's key")
            << A::Look << QKeyCombination(Qt::Key_T) << QStringLiteral("T already asks for Take.")
            << QList<QKeyCombination>{Qt::Key_L};
        QTest::newRow("quit's, a shortcut") << A::Take << QKeyCombination(Qt::CTRL | Qt::Key_Q)
                                            << QStringLiteral("Ctrl+Q already asks for Quit.")
                                            << QList<QKeyCombination>{Qt::Key_T};
        QTest::newRow("the twin another action's")
            << A::Look << QKeyCombination(kPad | Qt::Key_Home)
            << QStringLiteral("Keypad 7 already asks for Exit up left.") << QList<QKeyCombination>{Qt::Key_L};
        QTest::newRow("a key another's with Shift")
            << A::Take << QKeyCombination(Qt::SHIFT | Qt::Key_L) << QStringLiteral("Shift+L already asks for Look.")
            << QList<QKeyCombination>{Qt::Key_T};
        QTest::newRow("Shift+Tab, as Reveal's Tab")
            << A::Look << QKeyCombination(Qt::SHIFT | Qt::Key_Backtab) << QStringLiteral("Tab already asks for Reveal.")
            << QList<QKeyCombination>{Qt::Key_L};
        QTest::newRow("a modifier alone") << A::Look << QKeyCombination(Qt::SHIFT | Qt::Key_Shift)
                                          << QStringLiteral("Shift only changes other keys: press it with a key.")
                                          << QList<QKeyCombination>{Qt::Key_L};
    }
    void bindingAKey()
    {
        QFETCH(PlayerAction, action);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, refused);
        QFETCH(QList<QKeyCombination>, keys);
        ActionBindings bindings;
        const std::vector<QKeyCombination> before = bindings.keys(action);
        QCOMPARE(bindings.bind(action, key).value_or(QString()), refused);
        const std::vector<QKeyCombination> after = bindings.keys(action);
        QCOMPARE(QList<QKeyCombination>(after.begin(), after.end()), keys);
        if (refused.isEmpty()) {
            QCOMPARE(bindings.forKey(key), std::optional<PlayerAction>(action));
            for (QKeyCombination old : before)
                if (!keys.contains(old))
                    QCOMPARE(bindings.forKey(old), std::nullopt);
        }
        // Every other action keeps its keys.
        for (const ActionRow& row : ActionTable())
            if (row.action != action)
                QCOMPARE(bindings.keys(row.action), row.keys);
    }

    // Two actions swapped by way of a third key: the player's keys, as
    // kept, make the same bindings again, and the defaults come back whole.
    void ownKeysComeBack()
    {
        ActionBindings bindings;
        QVERIFY(!bindings.bind(PlayerAction::Look, Qt::Key_K));
        QVERIFY(!bindings.bind(PlayerAction::Take, Qt::Key_L));
        QVERIFY(!bindings.bind(PlayerAction::Look, Qt::Key_T));
        const ActionBindings::OwnKeys own = bindings.ownKeys();
        QCOMPARE(own, (ActionBindings::OwnKeys{{QStringLiteral("look"), {Qt::Key_T}}, {QStringLiteral("take"), {Qt::Key_L}}}));

        ActionBindings next;
        next.takeOwnKeys(own);
        QCOMPARE(next.forKey(Qt::Key_T), std::optional(PlayerAction::Look));
        QCOMPARE(next.forKey(Qt::Key_L), std::optional(PlayerAction::Take));
        QCOMPARE(next.ownKeys(), own);

        next.restoreDefaults();
        QVERIFY(next.ownKeys().isEmpty());
        QCOMPARE(next.forKey(Qt::Key_L), std::optional(PlayerAction::Look));
    }

    // Keys as kept that the game itself would have refused (a file changed
    // by hand, or a key the table gave an action added since): no key ends
    // up asking for two actions, and the player's first claim wins.
    void ownKeysThatClash_data()
    {
        QTest::addColumn<ActionBindings::OwnKeys>("own");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<PlayerAction>("asks");
        QTest::addColumn<QKeyCombination>("other");  // a key of the loser's
        QTest::addColumn<PlayerAction>("otherAsks");
        const auto look = QStringLiteral("look"), take = QStringLiteral("take");
        QTest::newRow("two actions, one key") << ActionBindings::OwnKeys{{look, {Qt::Key_K}}, {take, {Qt::Key_K}}}
                                              << QKeyCombination(Qt::Key_K) << PlayerAction::Look
                                              << QKeyCombination(Qt::Key_T) << PlayerAction::Take;
        QTest::newRow("the table's key of another action")
            << ActionBindings::OwnKeys{{look, {Qt::Key_H}}} << QKeyCombination(Qt::Key_H) << PlayerAction::Look
            << QKeyCombination(Qt::Key_T) << PlayerAction::Take;
        QTest::newRow("a modifier alone") << ActionBindings::OwnKeys{{look, {Qt::Key_Shift}}}
                                          << QKeyCombination(Qt::Key_L) << PlayerAction::Look
                                          << QKeyCombination(Qt::Key_T) << PlayerAction::Take;
        QTest::newRow("no key at all") << ActionBindings::OwnKeys{{look, {}}} << QKeyCombination(Qt::Key_L)
                                       << PlayerAction::Look << QKeyCombination(Qt::Key_T) << PlayerAction::Take;
    }
    void ownKeysThatClash()
    {
        QFETCH(ActionBindings::OwnKeys, own);
        QFETCH(QKeyCombination, key);
        QFETCH(PlayerAction, asks);
        QFETCH(QKeyCombination, other);
        QFETCH(PlayerAction, otherAsks);
        ActionBindings bindings;
        bindings.takeOwnKeys(own);
        QCOMPARE(bindings.forKey(key), std::optional(asks));
        QCOMPARE(bindings.forKey(other), std::optional(otherAsks));
        std::vector<QKeyCombination> all;
        for (const ActionRow& row : ActionTable())
            for (QKeyCombination k : bindings.keys(row.action)) {
                QVERIFY2(std::find(all.begin(), all.end(), k) == all.end(), qPrintable(KeyName(k)));
                all.push_back(k);
            }
    }
};

QTEST_GUILESS_MAIN(TestPlayerActions)
#include "test_player_actions.moc"
