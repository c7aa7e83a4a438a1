// A save may be taken at any moment a player can press Save Game: in the
// middle of a conversation too. Every such save must load into a game that
// can still be finished. For each wait of the walkthrough, the play tool
// plays up to it and saves there; a second run loads that save and plays
// the walkthrough on from the click that began the scene, to the ending.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/play_tool.h"

using bramble::play::Run;

namespace {

const QString kPlayscript = QStringLiteral(BRAMBLE_PLAYSCRIPT);
const QString kWalkthrough = QStringLiteral(BRAMBLE_WALKTHROUGH);

Run play(const QStringList& script) { return bramble::play::Play(kPlayscript, script); }
QString command(const QString& line) { return bramble::play::Command(line); }

// The line where the scene that waits at `waitLine` began: its prop click,
// with the choices that led up to it (the object, the action, answers
// queued), since a loaded game starts with no current object.
qsizetype sceneStart(const QStringList& lines, qsizetype waitLine)
{
    qsizetype at = waitLine;
    while (at > 0 && command(lines[at]) != QLatin1String("prop"))
        --at;
    static const QStringList choices = {QStringLiteral("select"), QStringLiteral("use"), QStringLiteral("look"),
                                        QStringLiteral("take"), QStringLiteral("interact"), QStringLiteral("scroll"),
                                        QStringLiteral("tick"), QStringLiteral("answer"), QStringLiteral("state"),
                                        QStringLiteral("inventory"), QStringLiteral("hint"), QString()};
    while (at > 0 && choices.contains(command(lines[at - 1])))
        --at;
    return at;
}

}  // namespace

class TestSaveAnywhere : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QFile file(kWalkthrough);
        QVERIFY(file.open(QIODevice::ReadOnly));
        lines_ = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QVERIFY(saves_.isValid());
        const Run whole = play(lines_);
        QCOMPARE(whole.status, 0);
        QVERIFY(whole.lines.contains(QStringLiteral("end")));
        // The gnome code the walkthrough's presses are for.
        static const QRegularExpression code(QStringLiteral("code=(\\d{6})"));
        for (const QString& line : whole.lines)
            if (const auto m = code.match(line); line.startsWith(QStringLiteral("state")) && m.hasMatch()) {
                code_ = m.captured(1);
                break;
            }
        QVERIFY(!code_.isEmpty());
    }

    // Every line that leaves the story waiting gives a row: the save made
    // there, and the line to play on from once it is loaded.
    void finishedFromASaveAtEveryWait_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<qsizetype>("from");
        int waits = 0;
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const QString c = command(lines_[i]);
            if (c != QLatin1String("prop") && c != QLatin1String("continue"))
                continue;
            const QString dir = saves_.filePath(QString::number(i + 1));
            QStringList script = lines_.mid(0, i + 1);
            script << QStringLiteral("save ") + dir;
            const Run run = play(script);
            if (run.lines.isEmpty() || run.lines.last() != QLatin1String("wait"))
                continue;  // nothing waits after this line
            ++waits;
            QTest::addRow("wait %d, line %lld: %s", waits, static_cast<long long>(i + 1), qPrintable(lines_[i].trimmed()))
                << QDir(dir).filePath(QStringLiteral("Robin.QSV")) << sceneStart(lines_, i);
        }
        QVERIFY2(waits > 0, "the walkthrough waits somewhere");
    }
    void finishedFromASaveAtEveryWait()
    {
        QFETCH(QString, save);
        QFETCH(qsizetype, from);
        QVERIFY2(QFile::exists(save), "the save was written while the story waited");
        // The walkthrough's clock and seed, then the save instead of a new game.
        QStringList script;
        qsizetype i = 0;
        for (; command(lines_[i]) != QLatin1String("new"); ++i)
            script << lines_[i];
        script << QStringLiteral("load ") + save;
        // A save from before the mirror told the code hears it anew, drawn
        // afresh; the walkthrough's presses are for the code it heard.
        for (i = from; i < lines_.size(); ++i) {
            if (lines_[i].startsWith(QStringLiteral("# The garden gnomes")))
                script << QStringLiteral("set code=") + code_;
            script << lines_[i];
        }
        const Run run = play(script);
        QVERIFY2(run.status == 0, qPrintable(run.lines.filter(QStringLiteral("error")).join(QLatin1Char('\n'))));
        QVERIFY2(!run.lines.filter(QStringLiteral("msgbox\tNot Loaded")).size(), "the save loads");
        QVERIFY2(run.lines.contains(QStringLiteral("end")), "the game can be finished from this save");
    }

private:
    QStringList lines_;
    QTemporaryDir saves_;
    QString code_;
};

QTEST_GUILESS_MAIN(TestSaveAnywhere)
#include "test_save_anywhere.moc"
