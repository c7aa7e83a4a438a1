/*
 * Tests the new-game dialog through its public widgets. A data-driven pair of slots types a name,
 * picks a gender or none, and clicks Go inside answeringBoxes, which collects the message boxes
 * that open and lets the test measure where each one sits. The test then checks whether the dialog
 * accepted and whether StartNewGame builds the expected GameState from its answer. Other slots
 * cover Enter as the default, the refusing button, retranslation while the dialog is shown, and
 * the English captions. Each slot builds, shows and waits for its own dialog before touching it.
 */
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/game_state.h"
#include "menus/new_game_dialog.h"

#include "support/modal.h"
#include "support/wait.h"

using namespace bramble;

namespace {

}  // namespace

class TestNewGame : public QObject {
    Q_OBJECT
private slots:
    void validation_data()
    {
        QTest::addColumn<QString>("typed");
        // The value -1 clicks neither radio button, so the gender check can fire.
        QTest::addColumn<int>("gender");  // -1 none, 0 female, 1 male
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("name");  // empty: the dialog stays open
        const QString noName = QStringLiteral("No Name?: Surely you have a name.");
        const QString mine = QStringLiteral("That's Mine!: What a coincidence,  that's my name.");
        const QString gender = QStringLiteral("Not Pleased: Tell me your gender, precious.");
        QTest::newRow("blank") << "" << 1 << QStringList{noName} << "";
        QTest::newRow("blanks only") << "    " << 0 << QStringList{noName} << "";
        QTest::newRow("blank and no gender") << "" << -1 << QStringList{noName} << "";
        // Pelwin is matched after trimming and in any case, yet after its box the dialog still
        // accepts, keeping the typed case and dropping the outer blanks.
        QTest::newRow("pelwin in mixed case with blanks") << "  pElWiN " << 1 << QStringList{mine} << "pElWiN";
        QTest::newRow("no gender") << "Ada" << -1 << QStringList{gender} << "";
        // The name box comes before the gender box; both show before the dialog gives up.
        QTest::newRow("pelwin and no gender: both boxes in order") << "Pelwin" << -1 << QStringList{mine, gender} << "";
        // Path and wildcard characters, a tab and non-Latin letters all pass; only the outer
        // blanks are trimmed.
        QTest::newRow("any name at all") << " ../\\*?<>|\t名前 " << 0 << QStringList{} << "../\\*?<>|\t名前";
        // A save file is named after the player and holds 255 bytes with ".QSV".
        const QString tooLong = QStringLiteral("Too Long!: I'll never fit all that on your save file, precious.   "
                                               "A shorter name, or none at all.");
        // 251 letters plus the four of ".QSV" make exactly 255.
        QTest::newRow("the longest name a save can hold") << QString(251, QLatin1Char('x')) << 1 << QStringList{}
                                                          << QString(251, QLatin1Char('x'));
        QTest::newRow("one letter more") << QString(252, QLatin1Char('x')) << 1 << QStringList{tooLong} << "";
        // Only 126 UTF-16 units long, but each emoji takes 4 bytes in UTF-8, so 63 take 252, one
        // past 251.
        QTest::newRow("63 emoji") << QString(QStringLiteral("\U0001F600")).repeated(63) << 0 << QStringList{tooLong} << "";
        QTest::newRow("too long, and pelwin is not asked about") << QString(300, QLatin1Char('p')) << -1
                                                                 << QStringList{tooLong} << "";
    }
    void validation()
    {
        QFETCH(QString, typed);
        QFETCH(int, gender);
        QFETCH(QStringList, boxes);
        QFETCH(QString, name);
        NewGameDialog dialog;
        dialog.show();
        QVERIFY(Exposed(&dialog));
        // Neither gender starts checked; the -1 rows rely on this.
        QVERIFY(!dialog.male()->isChecked() && !dialog.female()->isChecked());
        dialog.nameBox()->setText(typed);
        if (gender == 1)
            dialog.male()->click();
        if (gender == 0)
            dialog.female()->click();
        // Every box opens over the middle of the dialog that asks.
        QList<QPoint> offCentre;
        // Go is clicked inside answeringBoxes so every modal box it raises is caught. Each box's
        // centre is recorded as an offset from the dialog's centre.
        const QStringList seen = answeringBoxes([&] { dialog.goButton()->click(); }, [&](QMessageBox* box) {
            offCentre << box->frameGeometry().center() - dialog.frameGeometry().center();
        });
        QCOMPARE(seen, boxes);
        QCOMPARE(offCentre.size(), boxes.size());
        for (const QPoint& off : offCentre)
            QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
        // The dialog accepts only when a name is expected; a refused dialog stays on screen.
        QCOMPARE(dialog.result() == QDialog::Accepted, !name.isEmpty());
        QCOMPARE(dialog.isVisible(), name.isEmpty());
        if (!name.isEmpty()) {
            GameState g;
            // The gender column doubles as PlayerGender's value: 0 female, 1 male.
            StartNewGame(g, dialog.answer());
            QCOMPARE(g.PlayerName, name);
            QCOMPARE(int(g.PlayerGender), gender);
            // A new game starts in room 0 with action 0.
            QCOMPARE(g.CurrentRoom, 0);
            QCOMPARE(int(g.CurrentAction), 0);
        }
    }

    void enterPressesGo()
    {
        NewGameDialog dialog;
        dialog.show();
        QVERIFY(Exposed(&dialog));
        dialog.nameBox()->setText(QStringLiteral("Ada"));
        dialog.female()->click();
        dialog.nameBox()->setFocus();
        // Return in the line edit reaches the default Go button checked in dialogLooksAsDesigned.
        QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.answer().name, QStringLiteral("Ada"));
        QCOMPARE(dialog.answer().gender, 0);
    }

    void scaredLeavesWithoutAGame()
    {
        NewGameDialog dialog;
        dialog.show();
        QVERIFY(Exposed(&dialog));
        dialog.nameBox()->setText(QStringLiteral("Ada"));
        dialog.male()->click();
        dialog.scaredButton()->click();
        // The scared button rejects even when both a name and a gender are valid.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.answer().accepted, false);
    }

    // A language chosen while the dialog shows takes it over at once: its
    // caption, its questions (each grown to hold its words), its choices and
    // buttons; and English comes back as it was.
    void aLanguageChosenShowsAtOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");  // the caption, Male and the scared button
        QTest::newRow("French") << "fr" << QStringList{"Nouvelle partie", "Homme", "J’ai trop peur, maman."};
        QTest::newRow("German") << "de" << QStringList{"Neues Spiel", "Männlich", "Zu gruselig,  Mami."};
        QTest::newRow("Spanish") << "es" << QStringList{"Nueva partida", "Masculino", "Me da mucho miedo,  mami."};
    }
    void aLanguageChosenShowsAtOnce()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        NewGameDialog dialog;
        dialog.show();
        QVERIFY(Exposed(&dialog));
        const auto shown = [&dialog] {
            QStringList texts{dialog.windowTitle(), dialog.male()->text(), dialog.female()->text(),
                              dialog.goButton()->text(), dialog.scaredButton()->text()};
            for (QLabel* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            return texts;
        };
        const QStringList english = shown();
        QTranslator translator;
        // Installing a translator posts language-change events rather than retranslating at once,
        // so the first check waits.
        QVERIFY(translator.load(QStringLiteral(":/i18n/bramblecap_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        WAIT_COMPARE(dialog.windowTitle(), words[0]);
        QCOMPARE(dialog.male()->text(), words[1]);
        QCOMPARE(dialog.scaredButton()->text(), words[2]);
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // Every label must differ from all English texts and be tall enough for its wrapped
            // height at its current width.
            QVERIFY2(!english.contains(label->text()), qPrintable(label->text()));
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
        }
        // Removing the translator must restore every English text exactly, including the labels.
        QCoreApplication::removeTranslator(&translator);
        WAIT_COMPARE(shown(), english);
    }

    void dialogLooksAsDesigned()
    {
        // The dialog is never shown here; the designed texts exist from construction.
        NewGameDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Game"));
        QCOMPARE(dialog.goButton()->text(), QStringLiteral("Just get on with it,  Freak!"));
        QCOMPARE(dialog.scaredButton()->text(), QStringLiteral("It's too scary mummy."));
        QVERIFY(dialog.goButton()->isDefault());
        // The title bar offers no close button, so only the two buttons end the dialog.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QStringList texts;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("What is your name,  unfortunate one?")));
        QVERIFY(texts.contains(QStringLiteral("...and what is your gender?   I can't tell by your face.")));
        QVERIFY(texts.contains(QStringLiteral("Are you sure you want to do this?")));
    }
};

// QTEST_MAIN supplies the application and runs every private slot, each data-driven one once per
// row.
QTEST_MAIN(TestNewGame)
#include "test_new_game.moc"
