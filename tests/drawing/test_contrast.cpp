// High contrast as a player sees it: every text of the game, drawn by its
// real window with high contrast on, reads at 7:1 or better against the
// ground drawn behind it. What is measured is the pixels, not the colours
// asked for: the core of the smoothed glyphs against the ground around them.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>

#include "core/contrast.h"
#include "core/speakers.h"
#include "drawing/fonts.h"
#include "floor/floor_view.h"
#include "game_window/hint_book.h"
#include "game_window/hint_book_control.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "keys/target_focus.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "pad/onscreen_keyboard.h"
#include "panels/caption_bar.h"
#include "panels/conversation_log.h"
#include "panels/help_panel.h"
#include "panels/message_box.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "settings/preferences.h"
#include "settings/settings_window.h"
#include "support/says.h"
#include "world/catalogue.h"
#include "support/comforted.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/one_save.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

// The made text size with high contrast on and the middle field off. Only the dream caption and
// the cards below set it on as well.
Comfort HighContrast() { return {1, false, true}; }

// A text as drawn: the window's picture and the box its words lie in, in
// the window's pixels.
struct Drawn {
    // The whole window as grabbed, in RGB32, so every pixel reads back with the same layout and
    // its alpha byte can be masked off.
    QImage picture;
    // In the picture's own device pixels, not in logical widget units, so it lines up with the
    // pixels that are read.
    QRect box;
};

// The picture of `part`'s window with the box of `part` (or `box` inside it).
Drawn Grab(QWidget* part, QRect box = QRect())
{
    // The window, not the part, is grabbed, so the ground behind the words is whatever the window
    // paints there.
    QWidget* window = part->window();
    // Only a null box (the default) stands for the whole part. An empty box with a position is
    // kept as given.
    if (box.isNull())
        box = part->rect();
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A grab made at a device pixel ratio of 2 has twice the pixels. A box at (10,5), 40x12 in the
    // window then becomes (20,10), 80x24 in the picture.
    const qreal dpr = picture.devicePixelRatio();
    // The box is in the part's coordinates; mapTo moves its corner into the window's, and its size
    // stays the same.
    const QRect inWindow(part->mapTo(window, box.topLeft()), box.size());
    return {picture, QRect((QPointF(inWindow.topLeft()) * dpr).toPoint(), (QSizeF(inWindow.size()) * dpr).toSize())};
}

// Where a button's or a label's words are drawn inside it.
QRect WordsOf(QWidget* w)
{
    // A widget that is neither a button nor a label keeps these defaults: no text, centred in its
    // whole rect.
    QString text;
    Qt::Alignment align = Qt::AlignCenter;
    QRect inside = w->rect();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        // The style gives the area a button keeps for its words. For a check box or radio button
        // that is the area beside the indicator, and for anything else the push button's contents.
        inside = button->style()->subElementRect(qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                                 : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                                  : QStyle::SE_PushButtonContents,
                                                 &option, button);
        // Check boxes and radio buttons set their words from the left, after the indicator. Only
        // push buttons centre them.
        if (!qobject_cast<QPushButton*>(w))
            align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        text = label->text();
        align = label->alignment();
        // The contents rect leaves out the label's frame and margins, where no words are drawn.
        inside = label->contentsRect();
    }
    // TextShowMnemonic leaves an '&' out of the measure, as it is drawn. The size is capped at the
    // area, so a caption wider than its button measures only the part that shows.
    const QSize words = w->fontMetrics().size(Qt::TextShowMnemonic, text).boundedTo(inside.size());
    // Places that size inside the area as the widget aligns its text, so the box covers the words
    // and little of the ground around them.
    return QStyle::alignedRect(Qt::LeftToRight, align, words, inside);
}

// The contrast of a text as drawn: the ground is the colour most of its box
// shows; the ink is every pixel that stands out from it at all; the glyphs'
// core is what the most contrasting twentieth of the ink reaches, the
// strokes' insides past their smoothed edges (at 8 points a stroke is about
// a pixel wide, and about a twentieth of its pixels are wholly inside it).
// 0 where nothing is drawn.
double CoreContrast(const Drawn& drawn)
{
    // Keyed by colour, so a box of many thousand pixels gives only as many entries as it has
    // distinct colours.
    std::map<QRgb, int> count;
    // Clipped to the picture, so a box that reaches past the window's edge is never read outside
    // it. A box wholly outside leaves the count empty.
    const QRect box = drawn.box & drawn.picture.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++count[drawn.picture.pixel(x, y) & 0xFFFFFF];
    if (count.empty())
        return 0;
    // If two colours tie for most pixels, max_element keeps the first in the map's order, which is
    // the lower RGB value.
    const QRgb ground =
        std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const auto bgr = [](QRgb c) { return ToBgr(QColor::fromRgb(c)); };
    std::vector<double> ink;
    for (const auto& [colour, n] : count) {
        const double ratio = ContrastRatio(bgr(colour), bgr(ground));
        // Pixels barely off the ground, such as faint shading or a gradient's steps, are not
        // counted as ink at all.
        if (ratio > 1.2)
            ink.insert(ink.end(), n, ratio);
    }
    if (ink.empty())
        return 0;
    std::sort(ink.begin(), ink.end(), std::greater<>());
    // Sorted highest first, the index is a twentieth of the way down. With 200 ink pixels that is
    // ink[10], the eleventh highest. With fewer than 20 it is ink[0], the single highest.
    return ink[ink.size() / 20];
}

// Plays a card or the splash, looking at it while it stands at rest.
void WhileCardRests(StartupScene& scene, int part, const std::function<bool()>& ready,
                    const std::function<void()>& look)
{
    // Set once, so the picture is taken at the first moment the card is ready, and never again
    // from a later one.
    bool looked = false;
    QTimer poll;
    // Every 5 ms while the scene plays, the check runs. When ready() holds, it looks once and then
    // abandons the scene, so the card ends as soon as it has been seen.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!looked && scene.playing() && ready()) {
            looked = true;
            look();
            scene.abandon();
        }
    });
    // Both timers act only while play() below runs events, since nothing else here turns the loop.
    poll.start(5);
    QTimer guard;
    guard.setSingleShot(true);
    // A card that never comes to rest is still abandoned after the usual wait, so the test ends
    // instead of hanging and fails below.
    QObject::connect(&guard, &QTimer::timeout, [&] { scene.abandon(); });
    guard.start(WaitMs());
    scene.play(part);
    // QVERIFY2 here returns only from this helper. The caller then finds nothing drawn and fails
    // at its own "not drawn" check.
    QVERIFY2(looked, "the card never came to rest");
}

const QString kLine = QStringLiteral("Help me down,  I have been up here since the harvest.");

}  // namespace

// Each data row names one text. The test builds only the window that shows that text, grabs it and
// measures its core contrast.
class TestContrast : public QObject {
    Q_OBJECT
private slots:
    // One row a text, wherever the game shows it; each is measured as its
    // window draws it with high contrast on.
    void everyTextReadsAtSevenToOne_data()
    {
        QTest::addColumn<QString>("text");
        for (int i = 0; i < kSpeakerCount; ++i)
            QTest::addRow("talk line, speaker %d", i) << QStringLiteral("talk %1").arg(i);
        for (int i = 0; i < kSpeakerCount; ++i)
            QTest::addRow("talk name, speaker %d", i) << QStringLiteral("name %1").arg(i);
        for (const char* text :
             {"side bar Look", "side bar Take", "side bar Interact", "side bar Use", "side bar Save Game",
              "side bar Current Object", "side bar Inventory", "focus name tag", "names on the floor", "help", "log line", "hint book heading",
              "hint book goal", "title word", "title word lit", "title hint", "dream caption", "card number",
              "card name", "card hint", "credits byline", "credits notice", "new game question", "new game name",
              "new game option", "new game button", "drawn caption", "load game chapter", "load game room",
              "load game saved", "box text", "box button", "settings choice", "settings button",
              "keys on the screen"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void everyTextReadsAtSevenToOne()
    {
        QFETCH(QString, text);
        Comforted high(HighContrast());
        std::optional<Drawn> drawn;
        // Rows starting "name " are the talk box's name label, and rows starting "talk " are its
        // speech label; both share the talk box set-up.
        if (text.startsWith(QLatin1String("talk ")) || text.startsWith(QLatin1String("name "))) {
            const int who = text.section(u' ', 1).toInt();
            TalkBox box;
            box.resize(800, box.height());
            box.show();
            QVERIFY(Exposed(&box));
            StoryState story;
            story.PlayerName = QStringLiteral("Wren");
            box.say(1, kLine, Name(static_cast<Speaker>(who), story), ColourOf(static_cast<Speaker>(who)));
            QLabel* label = text.startsWith(QLatin1String("talk")) ? box.speechLabel(1) : box.nameLabel(1);
            QRect words = label->contentsRect();
            if (label->wordWrap())
                words.setHeight(label->heightForWidth(label->width()));
            drawn = Grab(label, words);
        } else if (text.startsWith(QLatin1String("side bar")) || text.endsWith(QLatin1String("tag")) ||
                   text == QLatin1String("names on the floor") || text == QLatin1String("help") ||
                   text.startsWith(QLatin1String("log")) || text.startsWith(QLatin1String("hint book"))) {
            // Side bar, focus, floor, help, log and hint book rows all need a running game, each
            // of them a fresh one at 1000x700.
            ShownGame game(QSize(1000, 700), [](GameState&) {});
            SideBar* bar = game.window.sideBar();
            // mid(9) drops the nine characters of "side bar ", leaving the word on the control. In
            // the other rows of this branch it is never used.
            const QString word = text.mid(9);
            if (text == QLatin1String("focus name tag")) {
                // A tile's name, over the floor it names.
                game.window.targetFocus()->step(QPoint(1, 0), TargetLayer::Floor);
                FocusRing* ring = game.window.targetFocus()->ring();
                QVERIFY(ring->isVisible() && !ring->name().isEmpty());
                drawn = Grab(ring, ring->nameRect());
            } else if (text == QLatin1String("names on the floor")) {
                // Tab held: the toilet's name, under it, over the bright
                // bathroom floor.
                FloorView* floor = game.window.floor();
                floor->setReveal(true);
                const QRect prop = floor->propRect(0);
                const QString name = KindLabel(game.window.session().shown.kindOf(0));
                // The box is the size of the name in the floor's 8-point text font. It is centred
                // under the prop, its middle 4 pixels' worth of twips above the prop's bottom
                // edge.
                QRect words(QPoint(), QFontMetrics(TextFont(game.window.scale(), 8, true)).size(0, name));
                words.moveCenter(QPoint(prop.center().x(), prop.bottom() - game.window.scale().px(4 * kTwipsPerPixel)));
                drawn = Grab(floor, words);
            } else if (text == QLatin1String("help")) {
                // The help panel shows after the key has been handled, hence the wait rather than
                // a plain check.
                QTest::keyClick(&game.window, Qt::Key_F1);
                HelpPanel* help = game.window.help();
                WAIT_VERIFY(help->isVisible());
                drawn = Grab(help, help->contentsRect());
            } else if (text == QLatin1String("log line")) {
                Says(game.window.session(), Speaker::Scarecrow, kLine);
                game.window.log()->toggle();
                QVERIFY(Exposed(game.window.log()));
                QPlainTextEdit* view = game.window.log()->view();
                // The log's newest line is the one just said. Its cursor rect, in viewport
                // coordinates, gives that line's top and height, and the box spans the viewport's
                // full width.
                const QRect line = view->cursorRect(QTextCursor(view->document()->lastBlock()));
                drawn = Grab(view->viewport(), QRect(0, line.top(), view->viewport()->width(), line.height()));
            } else if (text.startsWith(QLatin1String("hint book"))) {
                game.window.hints()->ask();
                HintBook* book = game.window.hints()->book();
                QVERIFY(Exposed(book));
                auto* page = book->findChild<QTextBrowser*>();
                // A heading is bold; the goal under it is not.
                const bool heading = text.endsWith(QLatin1String("heading"));
                QTextBlock block = page->document()->firstBlock();
                // Walks the blocks to the first whose first fragment's boldness matches the row.
                // If none matches, the block turns invalid and the check below fails.
                while (block.isValid() && block.begin().fragment().charFormat().font().bold() != heading)
                    block = block.next();
                QVERIFY(block.isValid());
                const QRect line = page->cursorRect(QTextCursor(block));
                drawn = Grab(page->viewport(), QRect(0, line.top(), page->viewport()->width(), line.height()));
            } else {
                // Any other word falls to the save button. That includes the two frame titles,
                // which take their own branch below.
                QWidget* part = word == QLatin1String("Look")       ? bar->actionButton(0)
                                : word == QLatin1String("Take")     ? bar->actionButton(1)
                                : word == QLatin1String("Interact") ? bar->actionButton(2)
                                : word == QLatin1String("Use")      ? bar->useButton()
                                                                    : bar->saveButton();
                if (word.startsWith(QLatin1String("Current")) || word == QLatin1String("Inventory")) {
                    for (auto* frame : bar->findChildren<QGroupBox*>())
                        if (frame->title() == word) {
                            QStyleOptionGroupBox option;
                            option.initFrom(frame);
                            option.text = frame->title();
                            option.subControls = QStyle::SC_GroupBoxLabel;
                            // A frame whose title does not match leaves drawn empty, and the row
                            // then fails as not drawn.
                            drawn = Grab(frame, frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                                QStyle::SC_GroupBoxLabel, frame));
                        }
                } else {
                    // Checks that the word chose the control that bears it, so a changed caption
                    // fails here rather than measuring the wrong button.
                    QCOMPARE(static_cast<QPushButton*>(part)->text(), word);
                    drawn = Grab(part, WordsOf(part));
                }
            }
        } else if (text.startsWith(QLatin1String("title"))) {
            GameState state;
            FixedClock clock;
            Random random;
            TitleMenu menu(state, clock, random);
            menu.show();
            QVERIFY(Exposed(&menu));
            if (text == QLatin1String("title hint")) {
                // The quiet wait's end, without its six seconds.
                QMetaObject::invokeMethod(menu.quietTimer(), "timeout");
                QVERIFY(menu.settingsHintShown());
                drawn = Grab(&menu, menu.settingsHintPlace());
            } else {
                // New Game is lit as the menu opens; Load Game is not.
                const TitleMenu::Word& word = menu.word(text.endsWith(QLatin1String("lit")) ? 0 : 1);
                drawn = Grab(&menu, word.place);
            }
        } else if (text == QLatin1String("dream caption")) {
            Comforted calm({1, true, true});  // the caption stands at its full light
            IntroScene dream(QStringLiteral("Wren"), 0);
            dream.start();
            QVERIFY(Exposed(&dream));
            WAIT_VERIFY(dream.captionShown());
            drawn = Grab(&dream, dream.captionRect());
        } else if (text.startsWith(QLatin1String("card"))) {
            RunningClock clock;
            clock.tick = 200;  // the hint comes after a few quiet seconds of the game's clock
            Random random(1);
            StartupScene scene(clock, random);
            // Calm, the captions stand at home from the first picture; the
            // hint comes as the card moves.
            const bool hint = text.endsWith(QLatin1String("hint"));
            Comforted calm({1, !hint, true});
            WhileCardRests(
                scene, 1, [&] { return hint ? !scene.hint().isEmpty() : !scene.flyerRect(1).isEmpty(); },
                [&] {
                    // Rows ending "number" take the card's first caption, the name row its second,
                    // and the hint row the hint's own rect.
                    drawn = Grab(&scene, hint ? scene.hintRect() : scene.flyerRect(text.endsWith(QLatin1String("number")) ? 0 : 1));
                });
        } else if (text.startsWith(QLatin1String("credits"))) {
            AboutBox about;
            about.show();
            QVERIFY(Exposed(&about));
            // The word after "credits" is the label's object name.
            auto* label = about.findChild<QLabel*>(text.section(u' ', 1));
            QVERIFY(label);
            drawn = Grab(label, WordsOf(label));
        } else if (text.startsWith(QLatin1String("new game")) || text == QLatin1String("drawn caption")) {
            NewGameDialog dialog;
            dialog.show();
            QVERIFY(Exposed(&dialog));
            if (text.endsWith(QLatin1String("question"))) {
                auto* label = dialog.findChild<QLabel*>();
                drawn = Grab(label, WordsOf(label));
            } else if (text.endsWith(QLatin1String("name"))) {
                auto* name = dialog.findChild<QLineEdit*>();
                name->setText(QStringLiteral("Wren Hollowell"));
                // Deselected, the name is drawn as plain ink on the field's ground, not in the
                // selection's colours.
                name->deselect();
                // Three pixels in from each side keeps the field's frame out of the count.
                drawn = Grab(name, name->rect().adjusted(3, 3, -3, -3));
            } else if (text.endsWith(QLatin1String("option"))) {
                auto* option = dialog.findChild<QRadioButton*>();
                drawn = Grab(option, WordsOf(option));
            } else if (text.endsWith(QLatin1String("button"))) {
                auto* button = dialog.findChild<QPushButton*>();
                drawn = Grab(button, WordsOf(button));
            } else {
                // A title as long as the bar, measured at its end, where
                // the bar's blue is lightest.
                auto* bar = dialog.findChild<CaptionBar*>();
                QVERIFY(bar);
                // Sixty wide letters run the title past the bar's end, so text reaches the part
                // measured.
                dialog.setWindowTitle(QString(60, u'W'));
                const QRect r = bar->rect();
                // The box starts three quarters across, an eighth of the bar wide, 2 pixels in top
                // and bottom. For a 400x24 bar it is x 300, 50 wide, 20 high.
                drawn = Grab(bar, QRect(r.width() * 3 / 4, r.top() + 2, r.width() / 8, r.height() - 4));
            }
        } else if (text.startsWith(QLatin1String("load game"))) {
            QTemporaryDir dir;
            QVERIFY(WriteOneSave(dir.path(), QStringLiteral("Wren")));
            LoadDialog dialog(dir.path());
            dialog.show();
            QVERIFY(Exposed(&dialog));
            // The save is found after the dialog opens; selecting it is what fills the labels,
            // which are then awaited too.
            WAIT_COMPARE(dialog.fileList()->count(), 1);
            dialog.fileList()->setCurrentRow(0);
            QLabel* label = text.endsWith(QLatin1String("chapter")) ? dialog.chapterLabel()
                            : text.endsWith(QLatin1String("room"))  ? dialog.roomLabel()
                                                                     : dialog.savedLabel();
            WAIT_VERIFY(!label->text().isEmpty());
            drawn = Grab(label, WordsOf(label));
        } else if (text.startsWith(QLatin1String("box"))) {
            // Set up before AskBox opens the box and does not return until it closes. The handler
            // measures first, then clicks Ok to end it.
            whenModal<QMessageBox>([&](QMessageBox* box) {
                // Qt's message box gives its text label the object name qt_msgbox_label.
                QWidget* part = text.endsWith(QLatin1String("text")) ? static_cast<QWidget*>(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                                                                      : box->button(QMessageBox::Ok);
                drawn = Grab(part, WordsOf(part));
                box->button(QMessageBox::Ok)->click();
            });
            AskBox(nullptr, QStringLiteral("It was made for 800x600 or greater."), AppTitle(), Buttons::Ok);
        } else if (text.startsWith(QLatin1String("settings"))) {
            Preferences choices{QString()};
            SettingsWindow settings(choices, nullptr);
            settings.show();
            QVERIFY(Exposed(&settings));
            // The choice row measures the high-contrast check box itself; the button row uses the
            // window's first push button.
            QWidget* part = text.endsWith(QLatin1String("choice")) ? static_cast<QWidget*>(settings.highContrast())
                                                                   : settings.findChild<QPushButton*>();
            drawn = Grab(part, WordsOf(part));
        } else if (text == QLatin1String("keys on the screen")) {
            NewGameDialog dialog;
            dialog.show();
            // The keys are tied to the new game dialog's name field, so the dialog is built and
            // shown first.
            OnscreenKeyboard keys(dialog.findChild<QLineEdit*>());
            keys.show();
            QVERIFY(Exposed(&keys));
            QPushButton* key = keys.key(QStringLiteral("Done"));
            drawn = Grab(key, WordsOf(key));
        }
        QVERIFY2(drawn, "not drawn");
        const double ratio = CoreContrast(*drawn);
        // Each row's ratio is logged, the name padded to 28 columns, so a run lists how every text
        // reads, not only the ones that fail.
        qInfo().noquote() << QStringLiteral("%1 %2").arg(text, -28).arg(ratio, 0, 'f', 2);
        QVERIFY2(ratio >= kHighContrastRatio,
                 qPrintable(QStringLiteral("%1 reads at %2:1").arg(text).arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
