// Larger text and high contrast: every speaker's colour reads on the talk
// box, and at twice the made size no text is cut anywhere it is shown.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "core/contrast.h"
#include "core/speakers.h"
#include "interaction/saving.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "pad/onscreen_keyboard.h"
#include "story/script.h"
#include "support/comforted.h"
#include "support/modal.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "window/arrow_box.h"
#include "window/comfort.h"
#include "window/conversation_log.h"
#include "window/fonts.h"
#include "window/hint_book.h"
#include "window/hint_book_control.h"
#include "window/message_box.h"
#include "window/talk_box.h"
#include "world/floor.h"

using namespace bramble;

namespace {

Comfort TextAt(double scale) { return {scale, false, false}; }
Comfort HighContrast() { return {1, false, true}; }

double OnBlack(QColor c) { return ContrastRatio(static_cast<Bgr>(c.red() | c.green() << 8 | c.blue() << 16), 0); }

QColor ShownIn(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Every text inside `top` that is cut: a label whose text, wrapped or not,
// needs more room than it has; a button whose caption does; a part that
// reaches out of its parent. Named by their text.
QStringList Clipped(QWidget* top)
{
    QStringList cut;
    for (QWidget* part : top->findChildren<QWidget*>()) {
        if (!part->isVisibleTo(top))
            continue;
        const QWidget* parent = part->parentWidget();
        if (!parent->rect().contains(part->geometry()) && !part->isWindow())
            cut << QStringLiteral("%1 out of its parent").arg(part->objectName() + part->metaObject()->className());
        if (auto* label = qobject_cast<QLabel*>(part); label && !label->text().isEmpty()) {
            const QSize need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
            if (need.width() > label->width() || need.height() > label->height())
                cut << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(part); button && !button->text().isEmpty()) {
            const QSize need = qobject_cast<QRadioButton*>(button)
                                   ? button->sizeHint()
                                   : button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            if (need.width() > button->width() || need.height() > button->height())
                cut << button->text();
        }
    }
    return cut;
}

// What a talk line may say at its longest: Pelwin's longest runs to three
// lines of the box at the made size.
const QString kLongLine = QStringLiteral(
    "The frog looks you up and down,  sniffs,  and tells you at great length about the pond,  the lily pads,  the "
    "weather last spring,  the heron that nearly had him,  and how nobody,  but nobody,  listens to a frog these "
    "days,  which is a shame,  because frogs know things.");

}  // namespace

class TestComfort : public QObject {
    Q_OBJECT
private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<quint32>("a");
        QTest::addColumn<quint32>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << 0x00FFFFFFu << 0u << 21.0;
        QTest::newRow("either way round") << 0u << 0x00FFFFFFu << 21.0;
        QTest::newRow("the same") << 0x00408040u << 0x00408040u << 1.0;
        QTest::newRow("the Scarecrow on black") << ColourOf(Speaker::Scarecrow) << 0u << 4.38;
        QTest::newRow("pure blue on black") << 0x00FF0000u << 0u << 2.44;
    }
    void contrastRatio()
    {
        QFETCH(quint32, a);
        QFETCH(quint32, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
    }

    // Each speaker, as the talk box shows them with high contrast on: one
    // that already reads keeps their colour, one that does not is lifted
    // just far enough, the same hue; with it off, everyone's own colour.
    void everySpeakerReadsOnTheTalkBox_data()
    {
        QTest::addColumn<int>("who");
        for (int i = 0; i <= static_cast<int>(Speaker::Goose); ++i)
            QTest::newRow(qPrintable(Name(static_cast<Speaker>(i), StoryState{}) + QStringLiteral(" ") + QString::number(i))) << i;
    }
    void everySpeakerReadsOnTheTalkBox()
    {
        QFETCH(int, who);
        const Bgr own = ColourOf(static_cast<Speaker>(who));
        TalkBox box;
        box.resize(800, box.height());
        box.say(1, QStringLiteral("Hello."), QStringLiteral("Someone"), own);
        QCOMPARE(ShownIn(box.speechLabel(1)), FromBgr(own));

        Comforted high(HighContrast());
        const QColor shown = ShownIn(box.speechLabel(1));
        QCOMPARE(ShownIn(box.nameLabel(1)), shown);
        QVERIFY2(OnBlack(shown) >= 4.5, qPrintable(shown.name()));
        if (ContrastRatio(own, 0) >= 4.5) {
            QCOMPARE(shown, FromBgr(own));
        } else {
            QVERIFY2(OnBlack(shown) < 4.7, qPrintable(shown.name()));  // no further than it must
            const QColor was = FromBgr(own);
            QCOMPARE(shown.green() > shown.red(), was.green() > was.red());
            QCOMPARE(shown.green() > shown.blue(), was.green() > was.blue());
            QCOMPARE(shown.red() > shown.blue(), was.red() > was.blue());
        }
        QCOMPARE(box.colour(1), own);  // kept as said, shown as asked
    }

    void aLightBackgroundDarkens()
    {
        const Bgr lifted = Readable(0x0080FFFF, 0x00FFFFFF);
        QVERIFY(ContrastRatio(lifted, 0x00FFFFFF) >= 4.5);
        QVERIFY(FromBgr(lifted).lightness() < FromBgr(0x0080FFFF).lightness());
    }

    // Turned on and off during a game: what the talk box and the log show
    // already takes the new colours.
    void highContrastTakesHoldAtOnce()
    {
        ShownGame game(QSize(1000, 700), [](GameState&) {});
        ConversationLog* log = game.window.log();
        Script(game.window.session()).says(Speaker::Scarecrow, QStringLiteral("Help me down."));
        const QColor own = FromBgr(ColourOf(Speaker::Scarecrow));
        QCOMPARE(ShownIn(game.window.talkBox()->speechLabel(1)), own);
        QCOMPARE(log->colours().last(), own);
        {
            Comforted high(HighContrast());
            QVERIFY(OnBlack(ShownIn(game.window.talkBox()->speechLabel(1))) >= 4.5);
            QVERIFY(OnBlack(log->colours().last()) >= 4.5);
        }
        QCOMPARE(ShownIn(game.window.talkBox()->speechLabel(1)), own);
        QCOMPARE(log->colours().last(), own);
    }

    // At twice the made size the talk box grows to hold its longest lines,
    // and the exits stand above it.
    void theTalkBoxGrowsWithItsText()
    {
        ShownGame game(QSize(1000, 700), [](GameState&) {});
        TalkBox* talk = game.window.talkBox();
        const int madeHeight = talk->height();
        Comforted large(TextAt(2));
        Script(game.window.session()).says(Speaker::Narrator, kLongLine);
        Script(game.window.session()).player(kLongLine);
        QCOMPARE(talk->speechLabel(1)->font().pointSizeF(), game.window.scale().font(16).pointSizeF());
        QVERIFY2(Clipped(talk).isEmpty(), qPrintable(Clipped(talk).join(u'|')));
        QVERIFY(talk->height() > 2 * madeHeight - 2);
        QCOMPARE(talk->geometry().bottom(), game.window.height() - 1);
        QVERIFY(game.window.arrowBox()->geometry().bottom() < talk->y());
        QVERIFY(talk->speechLabel(0)->geometry().bottom() < talk->speechLabel(1)->y());
        QVERIFY(talk->marker()->y() >= talk->speechLabel(1)->y());
        // Short lines after it leave the box as it is: the exits stay put.
        const int grown = talk->height();
        Script(game.window.session()).says(Speaker::Narrator, QStringLiteral("Hm."));
        Script(game.window.session()).player(QStringLiteral("Hm."));
        QCOMPARE(talk->height(), grown);
    }

    // At the made size a line that needs more than its two rows (a language
    // longer than English) grows the box rather than losing its end, and
    // the box stays grown for the short lines after it.
    void aLineLongerThanTwoRowsGrowsTheMadeBox()
    {
        ShownGame game(QSize(1000, 700), [](GameState&) {});
        TalkBox* talk = game.window.talkBox();
        const int madeHeight = talk->height();
        Script(game.window.session()).says(Speaker::Narrator, QStringLiteral("Hm."));
        QCOMPARE(talk->height(), madeHeight);
        Script(game.window.session()).says(Speaker::Narrator, kLongLine + QStringLiteral("   ") + kLongLine);
        QVERIFY2(Clipped(talk).isEmpty(), qPrintable(Clipped(talk).join(u'|')));
        QVERIFY(talk->height() > madeHeight);
        QCOMPARE(talk->geometry().bottom(), game.window.height() - 1);
        QVERIFY(game.window.arrowBox()->geometry().bottom() < talk->y());
        QVERIFY(talk->speechLabel(0)->geometry().bottom() < talk->speechLabel(1)->y());
        const int grown = talk->height();
        Script(game.window.session()).says(Speaker::Narrator, QStringLiteral("Hm."));
        QCOMPARE(talk->height(), grown);
    }

    // A panel open as the text size changes takes it up there and then,
    // its body grown with it.
    void anOpenPanelGrowsAtOnce_data()
    {
        QTest::addColumn<bool>("log");
        QTest::newRow("log") << true;
        QTest::newRow("hint book") << false;
    }
    void anOpenPanelGrowsAtOnce()
    {
        QFETCH(bool, log);
        ShownGame game(QSize(1000, 700), [](GameState&) {});
        QWidget* panel = log ? static_cast<QWidget*>(game.window.log()) : game.window.hints()->book();
        QWidget* text = log ? static_cast<QWidget*>(game.window.log()->view()) : panel->findChild<QTextBrowser*>();
        if (log)
            game.window.log()->toggle();
        else
            game.window.hints()->ask();
        QVERIFY(Exposed(panel));
        const QSize made = panel->size();
        QCOMPARE(text->font().pointSizeF(), GameFont(10).pointSizeF());
        Comforted large(TextAt(1.5));
        QCOMPARE(text->font().pointSizeF(), GameFont(15).pointSizeF());
        QVERIFY(panel->width() > made.width() && panel->height() > made.height());
    }

    // Scaled to fit at twice the text, the whole floor's diamond still
    // shows above the higher talk box.
    void theWholeFloorShowsAboveLargerText()
    {
        struct Fitting {
            Fitting() { SetScalingToFit(true); }
            ~Fitting() { SetScalingToFit(false); }
        } fitting;
        Comforted large(TextAt(2));
        ShownGame game(kGameArea, [](GameState&) {});
        QCOMPARE(game.window.size(), kGameArea);
        QVERIFY(game.window.scale().factor() < 1);
        QVERIFY(game.window.scale().px(20 * kHalfCellHeight) <= game.window.talkBox()->y());
    }

    // Each window of text at twice the made size: its text twice as large,
    // none of it cut.
    void nothingIsCutAtTwiceTheSize_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"log", "hint book", "new game", "keys on the screen", "load game", "box"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void nothingIsCutAtTwiceTheSize()
    {
        QFETCH(QString, window);
        Comforted large(TextAt(2));
        const double twice = GameFont(16).pointSizeF();
        QStringList cut;
        double points = 0;
        if (window == QLatin1String("log") || window == QLatin1String("hint book")) {
            ShownGame game(QSize(1000, 700), [](GameState&) {});
            Script(game.window.session()).says(Speaker::Narrator, kLongLine);
            QWidget* panel = nullptr;
            if (window == QLatin1String("log")) {
                game.window.log()->toggle();
                panel = game.window.log();
                points = game.window.log()->view()->font().pointSizeF();
            } else {
                game.window.hints()->ask();
                game.window.hints()->book()->askMore();
                panel = game.window.hints()->book();
                points = panel->findChild<QTextBrowser*>()->font().pointSizeF();
            }
            QVERIFY(Exposed(panel));
            cut = Clipped(panel);
            QCOMPARE(points, GameFont(20).pointSizeF());
        } else if (window == QLatin1String("new game")) {
            NewGameDialog dialog;
            cut = Clipped(&dialog);
            points = dialog.findChild<QLabel*>()->font().pointSizeF();
        } else if (window == QLatin1String("keys on the screen")) {
            NewGameDialog dialog;
            OnscreenKeyboard keys(dialog.findChild<QLineEdit*>());
            keys.show();
            QVERIFY(Exposed(&keys));
            cut = Clipped(&keys);
            QCOMPARE(keys.findChild<QPushButton*>()->font().pointSizeF(), GameFont(20).pointSizeF());
            points = twice;
        } else if (window == QLatin1String("load game")) {
            QTemporaryDir dir;
            StoryState story;
            story.PlayerName = QStringLiteral("Wren");
            QFile save(dir.filePath(SaveFileName(story.PlayerName)));
            QVERIFY(save.open(QIODevice::WriteOnly) && save.write(EncodeSave(story)) > 0);
            save.close();
            LoadDialog dialog(dir.path());
            WAIT_COMPARE(dialog.fileList()->count(), 1);
            dialog.fileList()->setCurrentRow(0);
            cut = Clipped(&dialog);
            // The dialog is large: it grows as far as the screen holds it.
            QVERIFY(dialog.findChild<QPushButton*>()->font().pointSizeF() > GameFont(8).pointSizeF() * 1.2);
            QVERIFY(dialog.screen()->availableGeometry().contains(QRect(QPoint(), dialog.size())));
            points = twice;
        } else {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                cut = Clipped(box);
                points = box->font().pointSizeF();
                box->button(QMessageBox::Ok)->click();
            });
            AskBox(nullptr, QStringLiteral("This would run better in a larger screen resolution.\n\r"
                                           "It was made for 800x600 or greater."),
                   AppTitle(), Buttons::Ok);
        }
        QVERIFY2(points >= twice, qPrintable(QString::number(points)));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'|')));
    }
};

QTEST_MAIN(TestComfort)
#include "test_comfort.moc"
