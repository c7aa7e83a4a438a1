// Larger text and high contrast: every speaker's colour reads on the talk
// box, and at twice the made size no text is cut anywhere it is shown.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/contrast.h"
#include "core/language.h"
#include "core/speakers.h"
#include "drawing/comfort.h"
#include "game_window/talk_box.h"
#include "drawing/fonts.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "keys/target_focus.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "pad/onscreen_keyboard.h"
#include "panels/conversation_log.h"
#include "panels/message_box.h"
#include "support/says.h"
#include "support/comforted.h"
#include "support/modal.h"
#include "support/one_save.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "world/floor.h"

using namespace bramble;

namespace {

Comfort TextAt(double scale) { return {scale, false, false}; }
Comfort HighContrast() { return {1, false, true}; }

double OnBlack(QColor c) { return ContrastRatio(static_cast<Bgr>(c.red() | c.green() << 8 | c.blue() << 16), 0); }

QColor ShownIn(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// The rows a wrapped label shows, each without the blanks it wraps at, read
// as a player reads them: a no-break space as any other.
QStringList RowsOf(const QLabel* label)
{
    QStringList rows;
    for (const QString& paragraph : label->text().split(u'\n')) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            rows << paragraph.mid(line.textStart(), line.textLength()).trimmed().replace(QChar::Nbsp, u' ');
        }
        layout.endLayout();
    }
    return rows;
}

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
    // (How the lifted colours read as drawn: test_contrast.)
    void everySpeakerReadsOnTheTalkBox_data()
    {
        QTest::addColumn<int>("who");
        for (int i = 0; i < kSpeakerCount; ++i)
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
        QVERIFY2(OnBlack(shown) >= kLegibleAim, qPrintable(shown.name()));
        if (ContrastRatio(own, 0) >= kLegibleAim) {
            QCOMPARE(shown, FromBgr(own));
        } else {
            QVERIFY2(OnBlack(shown) < kLegibleAim + 0.3, qPrintable(shown.name()));  // no further than it must
            const QColor was = FromBgr(own);
            QCOMPARE(shown.green() > shown.red(), was.green() > was.red());
            QCOMPARE(shown.green() > shown.blue(), was.green() > was.blue());
            QCOMPARE(shown.red() > shown.blue(), was.red() > was.blue());
        }
        QCOMPARE(box.colour(1), own);  // kept as said, shown as asked
    }

    // Lifted, speakers of different colours are still told apart: no two
    // come closer than a clear step (the Scarecrow's lifted sage and the
    // Tinman's grey are the nearest).
    void liftedSpeakersStayApart()
    {
        Comforted high(HighContrast());
        for (int a = 0; a < kSpeakerCount; ++a)
            for (int b = a + 1; b < kSpeakerCount; ++b) {
                const Bgr ownA = ColourOf(static_cast<Speaker>(a)), ownB = ColourOf(static_cast<Speaker>(b));
                if (ownA == ownB)
                    continue;  // the monkeys, the frogs: one colour between two
                const QColor shownA = SpokenColour(ownA), shownB = SpokenColour(ownB);
                const double apart = std::hypot(shownA.red() - shownB.red(), shownA.green() - shownB.green(),
                                                shownA.blue() - shownB.blue());
                QVERIFY2(apart >= 60, qPrintable(QStringLiteral("speakers %1 and %2: %3 and %4")
                                                     .arg(a).arg(b).arg(shownA.name(), shownB.name())));
            }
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
        Says(game.window.session(), Speaker::Scarecrow, QStringLiteral("Help me down."));
        const QColor own = FromBgr(ColourOf(Speaker::Scarecrow));
        QCOMPARE(ShownIn(game.window.talkBox()->speechLabel(1)), own);
        QCOMPARE(log->colours().last(), own);
        {
            Comforted high(HighContrast());
            QVERIFY(OnBlack(ShownIn(game.window.talkBox()->speechLabel(1))) >= kLegibleAim);
            QVERIFY(OnBlack(log->colours().last()) >= kLegibleAim);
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
        Says(game.window.session(), Speaker::Narrator, kLongLine);
        Says(game.window.session(), Speaker::Player, kLongLine);
        QCOMPARE(talk->speechLabel(1)->font().pointSizeF(), game.window.scale().font(16).pointSizeF());
        QVERIFY2(Clipped(talk).isEmpty(), qPrintable(Clipped(talk).join(u'|')));
        QVERIFY(talk->height() > 2 * madeHeight - 2);
        QCOMPARE(talk->geometry().bottom(), game.window.height() - 1);
        QVERIFY(game.window.arrowBox()->geometry().bottom() < talk->y());
        QVERIFY(talk->speechLabel(0)->geometry().bottom() < talk->speechLabel(1)->y());
        QVERIFY(talk->marker()->y() >= talk->speechLabel(1)->y());
        // Short lines after it leave the box as it is: the exits stay put.
        const int grown = talk->height();
        Says(game.window.session(), Speaker::Narrator, QStringLiteral("Hm."));
        Says(game.window.session(), Speaker::Player, QStringLiteral("Hm."));
        QCOMPARE(talk->height(), grown);
    }

    // Twice the made size wraps the lines that name the game, in every
    // language, where a reader breaks a title: the title's name whole on
    // one row, the episode on the next, and the dash between them gone with
    // the break, never left at a row's end to read as a word cut in two.
    void aTitleBreaksBetweenItsNameAndTheEpisode_data()
    {
        const char* welcome = "Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot.";
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("en") << "en" << "TalkWelcome" << welcome
                            << QStringList{"Welcome to Pelwin Maskel's Bramblecap", "Episode I: Copperknot."};
        QTest::newRow("de") << "de" << "TalkWelcome" << welcome
                            << QStringList{"Willkommen bei Pelwin Maskels Bramblecap", "Episode I: Copperknot."};
        QTest::newRow("es") << "es" << "TalkWelcome" << welcome
                            << QStringList{"Te doy la bienvenida a", "Bramblecap de Pelwin Maskel", "Episodio I: Copperknot."};
        QTest::newRow("fr") << "fr" << "TalkWelcome" << welcome
                            << QStringList{"Bienvenue dans", "Bramblecap de Pelwin Maskel", "Épisode I : Copperknot."};
        QTest::newRow("fr, the last line, its name in capitals")
            << "fr" << "TalkBathroom" << "You completed \"Pelwin Maskel's BRAMBLECAP  -  Episode I: Copperknot\" !!!"
            << QStringList{"Tu as fini « BRAMBLECAP de Pelwin Maskel", "Épisode I : Copperknot » !!!"};
    }
    void aTitleBreaksBetweenItsNameAndTheEpisode()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, line);
        QFETCH(QStringList, rows);
        QVERIFY(UseLanguage(language));
        auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        Comforted large(TextAt(2));
        ShownGame game(QSize(800, 600), [](GameState&) {});
        const QString said = QCoreApplication::translate(qPrintable(context), qPrintable(line));
        Says(game.window.session(), Speaker::Narrator, said);
        QCOMPARE(RowsOf(game.window.talkBox()->speechLabel(1)), rows);
        // Back at the made size it fits one row, and has its dash again.
        SetComforts(TextAt(1));
        QCOMPARE(game.window.talkBox()->speechLabel(1)->text(), said);
        QCOMPARE(RowsOf(game.window.talkBox()->speechLabel(1)).size(), 1);
    }

    // Only the dash after the title's name breaks a wrapping line: a
    // player's own name may hold a spaced dash, and keeps it.
    void onlyTheTitlesDashBreaks_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the title") << "Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."
                                   << "Welcome to Pelwin Maskel's Bramblecap\nEpisode I: Copperknot.";
        QTest::newRow("a name with a dash before the title")
            << "Jean - Luc,  welcome to Pelwin Maskel's Bramblecap - Episode I: Copperknot."
            << "Jean - Luc,  welcome to Pelwin Maskel's Bramblecap\nEpisode I: Copperknot.";
        QTest::newRow("a name with a dash, no title")
            << "Well,  Jean - Luc,  that's the long way round." << "Well,  Jean - Luc,  that's the long way round.";
    }
    void onlyTheTitlesDashBreaks()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        const QString title = QStringLiteral("Pelwin Maskel's Bramblecap - Episode I: Copperknot");
        // One pixel wide: every line wraps, and no name fits a row whole.
        QCOMPARE(BrokenAtTheTitle(line, title, GameFont(10), 1), shown);
    }

    // At the made size a line that needs more than its two rows (a language
    // longer than English) grows the box rather than losing its end, and
    // the box stays grown for the short lines after it.
    void aLineLongerThanTwoRowsGrowsTheMadeBox()
    {
        ShownGame game(QSize(1000, 700), [](GameState&) {});
        TalkBox* talk = game.window.talkBox();
        const int madeHeight = talk->height();
        Says(game.window.session(), Speaker::Narrator, QStringLiteral("Hm."));
        QCOMPARE(talk->height(), madeHeight);
        Says(game.window.session(), Speaker::Narrator, kLongLine + QStringLiteral("   ") + kLongLine);
        QVERIFY2(Clipped(talk).isEmpty(), qPrintable(Clipped(talk).join(u'|')));
        QVERIFY(talk->height() > madeHeight);
        QCOMPARE(talk->geometry().bottom(), game.window.height() - 1);
        QVERIFY(game.window.arrowBox()->geometry().bottom() < talk->y());
        QVERIFY(talk->speechLabel(0)->geometry().bottom() < talk->speechLabel(1)->y());
        const int grown = talk->height();
        Says(game.window.session(), Speaker::Narrator, QStringLiteral("Hm."));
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

    // The side bar's words, the focus's name and the keys on the screen,
    // each in an 800 x 600 window or screen: the text size turned up while
    // they show makes each as much larger at once, and each still stands
    // whole inside its control, its control inside the window, the side
    // bar's controls one under another and the floor beside them.
    void smallWordsGrowAndFit_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* text : {"Look", "Take", "Interact", "Use", "Save Game", "Current Object", "Inventory",
                                 "focus name tag", "keys on the screen"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void smallWordsGrowAndFit()
    {
        QFETCH(QString, text);
        const QRect screen(0, 0, 800, 600);
        std::unique_ptr<ShownGame> game;
        std::unique_ptr<NewGameDialog> dialog;
        std::unique_ptr<OnscreenKeyboard> keys;
        // The control that shows the text, the window that holds it and
        // the font it is written in, as they stand now.
        std::function<QWidget*()> control;
        std::function<QFont()> face;
        if (text == QLatin1String("keys on the screen")) {
            dialog = std::make_unique<NewGameDialog>();
            keys = std::make_unique<OnscreenKeyboard>(dialog->findChild<QLineEdit*>());
            keys->show();
            QVERIFY(Exposed(keys.get()));
            control = [&] { return static_cast<QWidget*>(keys->key(QStringLiteral("Done"))); };
            face = [&] { return control()->font(); };
        } else {
            game = std::make_unique<ShownGame>(screen.size(), [](GameState&) {});
            SideBar* bar = game->window.sideBar();
            if (text == QLatin1String("focus name tag")) {
                game->window.targetFocus()->step(QPoint(1, 0), TargetLayer::Floor);
                control = [&] { return static_cast<QWidget*>(game->window.targetFocus()->ring()); };
            } else {
                QList<QWidget*> all{bar->actionButton(0), bar->actionButton(1), bar->actionButton(2), bar->useButton(),
                                    bar->saveButton()};
                for (QGroupBox* frame : bar->findChildren<QGroupBox*>())
                    all << frame;
                for (QWidget* w : all)
                    if (w->property("text").toString() == text || w->property("title").toString() == text)
                        control = [w] { return w; };
            }
            QVERIFY(control);
            face = [&] { return control()->font(); };
        }
        const double made = face().pointSizeF();
        Comforted large(TextAt(2));
        // The ring follows once the events in hand are done.
        WAIT_VERIFY(face().pointSizeF() >= 2 * made - 0.01);
        QWidget* shown = control();
        QWidget* window = shown->window();
        const QRect place(shown->mapTo(window, QPoint()), shown->size());
        QVERIFY2(QRect(QPoint(), window->size()).contains(place), qPrintable(QStringLiteral("%1 out of its window")
                                                                                 .arg(text)));
        if (keys) {
            // As small as an 800 x 600 screen, and on the screen it has.
            QVERIFY2(keys->width() <= screen.width() && keys->height() <= screen.height(),
                     qPrintable(QStringLiteral("%1x%2").arg(keys->width()).arg(keys->height())));
            QVERIFY(keys->screen()->availableGeometry().contains(keys->geometry()));
            QVERIFY2(Clipped(keys.get()).isEmpty(), qPrintable(Clipped(keys.get()).join(u'|')));
        } else if (text == QLatin1String("focus name tag")) {
            FocusRing* ring = game->window.targetFocus()->ring();
            const QRect name = ring->nameRect().translated(ring->pos());
            QVERIFY(!name.isEmpty());
            QVERIFY(QFontMetrics(face()).boundingRect(game->window.targetFocus()->name()).width() <= name.width());
            // The floor's first tile lies by the side bar: its name stays
            // off the bar's words, and off the talk's.
            QVERIFY2(name.left() >= game->window.sideBar()->width(), qPrintable(QString::number(name.left())));
            QVERIFY(name.bottom() < game->window.talkBox()->y());
        } else {
            SideBar* bar = game->window.sideBar();
            QVERIFY2(Clipped(bar).isEmpty(), qPrintable(Clipped(bar).join(u'|')));
            // A frame's title inside its frame, wide as it is.
            if (auto* frame = qobject_cast<QGroupBox*>(shown))
                QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width());
            // One under another, nothing over another, all inside the bar.
            QList<QWidget*> column{bar->actionButton(0), bar->actionButton(1), bar->actionButton(2)};
            for (QGroupBox* frame : bar->findChildren<QGroupBox*>())
                column << frame;
            column << bar->panBar() << bar->saveButton();
            for (int i = 0; i < column.size(); ++i) {
                QVERIFY(bar->rect().contains(column[i]->geometry()));
                if (i > 0)
                    QVERIFY2(column[i - 1]->geometry().bottom() < column[i]->y(), qPrintable(QString::number(i)));
            }
            QVERIFY(game->window.talkBox()->x() >= bar->width());
            QVERIFY(game->window.arrowBox()->x() >= bar->width());
        }
    }

    // Scaled to fit at twice the text, the whole floor's diamond still
    // shows above the higher talk box and beside the wider side bar.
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
        const Scale& s = game.window.scale();
        const int diamondLeft = game.window.floor()->origin().x + kHalfTileTwips * (1 - 10);
        QVERIFY2(s.px(diamondLeft) >= game.window.sideBar()->width(), qPrintable(QString::number(s.px(diamondLeft))));
        QVERIFY(game.window.sideBar()->width() > s.px(SideBar::kWidth));  // its words wider than the made bar
        QVERIFY(s.px(diamondLeft + 20 * kHalfTileTwips) <= game.window.width());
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
            Says(game.window.session(), Speaker::Narrator, kLongLine);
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
            QVERIFY(WriteOneSave(dir.path(), QStringLiteral("Wren")));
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
