// Every string of every language, drawn where the game shows it: it must
// fit its box whole, and every character of it must have a glyph in the face
// that draws it. English, each catalogue of translations/ and the
// pseudo-language (each string longer, accented) go through the same boxes.
#include <QtTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPainterPath>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <map>
#include <memory>
#include <tuple>

#include "drawing/fonts.h"
#include "floor/floor_view.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "pad/onscreen_keyboard.h"
#include "panels/help_panel.h"
#include "pseudo.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "settings/preferences.h"
#include "story/story.h"
#include "settings/settings_window.h"
#include "support/catalogues.h"
#include "support/comforted.h"
#include "support/shown_game.h"
#include "support/wait.h"

using namespace bramble;

namespace {

// Where a string shows. A place gives the face its words are drawn in and
// the box they must keep inside.
enum class Place {
    // A talk line: the talk box's lower line at the window's made size,
    // beside a name (kSpeaker); two lines of text at most.
    TalkLine,
    // The side bar's words: each in the button or frame that shows it.
    // This and the other windows laid out by hand are built in each
    // language and each of their texts checked in its own widget
    // (windowsHoldTheirWords).
    SideBar,
    // The title menu's three words, lit (their largest), across the menu.
    TitleWord,
    // The dim line at the title menu's foot that points to the settings:
    // one line across the title window.
    TitleHint,
    // A chapter card's captions, in the chapter face across the card (the
    // whole screen): its number, and under it its name.
    CardNumber,
    Card,
    // The line at the foot of the splash and the cards that says how to go
    // on: one line in the chapter face at 12 points, across the screen.
    CardHint,
    // The intro's captions, across the intro's window.
    IntroCaption,
    // The dialogs laid out by hand: each string in the label or button that
    // shows it.
    NewGameDialog,
    LoadDialog,
    AboutBox,
    OnscreenKeyboard,
    // The help (F1) over the floor of the game as it opens: its table
    // whole, its buttons in their row under it.
    Help,
    // The load dialog's preview of a save: its chapter, its room, when it
    // was saved, the note over the empty picture and the reason under it,
    // and the story so far.
    LoadChapter,
    // A chapter's name, in the chapter line as the load dialog writes it.
    LoadChapterName,
    LoadRoom,
    LoadSaved,
    LoadNote,
    LoadReason,
    LoadRecap,
    // A thing's name written under it on the floor when the things to click
    // are shown: one line, no wider than the floor.
    FloorName,
    // A window laid out by Qt's layouts, which grow with their words (the
    // settings, the help, the log, the hint book, a message box): the words
    // wrap across the screen's width and never need more than it.
    Grows,
    // Never drawn in a box of its own: a tool tip, a name for the screen
    // reader, words read aloud. Only its glyphs are checked, in the game's face.
    Unboxed,
};

// Where each context's strings show. Whoever adds a context adds its row
// here; a context with no row fails the test. A row with a source is for
// that one message and wins over its context's row, for a string that shows
// somewhere else than the rest of its context.
struct Where {
    const char* context;
    const char* source;  // nullptr: every message of the context
    Place place;
};
const Where kWhere[] = {
    {"PropLook", nullptr, Place::TalkLine},
    {"PropTake", nullptr, Place::TalkLine},
    {"RoomStay", nullptr, Place::TalkLine},
    {"KindLabel", nullptr, Place::FloorName},
    {"RoomName", nullptr, Place::LoadRoom},
    {"bramble::SideBar", nullptr, Place::SideBar},
    {"bramble::TitleMenu", nullptr, Place::TitleWord},
    {"bramble::TitleMenu", "Right-click: settings", Place::TitleHint},
    {"bramble::TitleMenu", "%1 or right-click: settings", Place::TitleHint},
    {"bramble::TitleMenu", "%1, %2 or right-click: settings", Place::TitleHint},
    {"bramble::StartupScene", nullptr, Place::CardHint},
    // The splash's window caption, never drawn.
    {"bramble::StartupScene", "Pelwin Maskel's Bramblecap - Episode I: Copperknot", Place::Unboxed},
    {"ChapterCard", nullptr, Place::Card},
    {"ChapterCard", nullptr, Place::LoadChapterName},
    {"ChapterCard", "P a r t   I", Place::CardNumber},
    {"ChapterCard", "P a r t   II", Place::CardNumber},
    {"ChapterCard", "P a r t   III", Place::CardNumber},
    {"ChapterCard", "P a r t   IV ", Place::CardNumber},
    {"bramble::IntroScene", nullptr, Place::IntroCaption},
    {"bramble::NewGameDialog", nullptr, Place::NewGameDialog},
    {"bramble::LoadDialog", nullptr, Place::LoadDialog},
    {"bramble::LoadDialog", "Part %1: %2", Place::LoadChapter},
    {"bramble::LoadDialog", "Saved %1, %2", Place::LoadSaved},
    {"bramble::LoadDialog", "Choose a saved game to see where it stands.", Place::LoadNote},
    {"bramble::LoadDialog", "Looking for saved games...", Place::LoadNote},
    {"bramble::LoadDialog", "No game has been saved yet.", Place::LoadNote},
    {"bramble::LoadDialog", "This save cannot be read.", Place::LoadNote},
    // Printed on the terminal.
    {"bramble::SettingsWindow", nullptr, Place::Grows},
    {"bramble::SoundWindow", nullptr, Place::Grows},
    // A sound's caption, and the sound going off or on, in the caption
    // line over the talk box: a line of the talk box's width and face.
    {"SoundCaption", nullptr, Place::TalkLine},
    {"bramble::MainWindow", nullptr, Place::TalkLine},
    {"bramble::DisplayCheck", nullptr, Place::Unboxed},
    // The small-screen box at the start, a message box.
    {"bramble::GameApp", nullptr, Place::Grows},
    // A name put in the New Game dialog's name box, which scrolls.
    {"bramble::PadControl", nullptr, Place::Unboxed},
    {"bramble::AboutBox", nullptr, Place::AboutBox},
    {"bramble::OnscreenKeyboard", nullptr, Place::OnscreenKeyboard},
    {"bramble::ReadingAloud", nullptr, Place::Unboxed},
    // The story's talk outside its scripts (the scripts' own contexts are
    // talk lines too, read from the scripts); the Look at a floor tile.
    {"TalkActions", nullptr, Place::TalkLine},
    {"TalkWelcome", nullptr, Place::TalkLine},
    {"TileLooks", nullptr, Place::TalkLine},
    // The message box that stands in for the frogs' violence.
    {"TalkRoadEnd", "For reasons of violence involving frogs ripping Scarecrow to pieces,  the following sequence was "
                    "taken out of the game.", Place::Grows},
    {"TalkRoadEnd", "Pelwin Maskel's Bramblecap", Place::Grows},
    // A speaker's name, before their line in the talk box and the log.
    {"Speakers", nullptr, Place::TalkLine},
    // A floor tile's name, for the screen reader.
    {"TileWords", nullptr, Place::Unboxed},
    // The New Game dialog's message boxes.
    {"NewGameNotices", nullptr, Place::Grows},
    // Saving's and loading's message boxes; why a save cannot be read also
    // shows under the load dialog's preview.
    {"SaveMessages", nullptr, Place::Grows},
    {"SaveMessages", "%1 is not a save file.", Place::LoadReason},
    {"SaveMessages", "%1 cannot be read: %2", Place::LoadReason},
    {"SaveMessages", "%1 has no player's name.", Place::LoadReason},
    {"SaveMessages", "\"%1\" is not the name of a save file.", Place::LoadReason},
    {"SaveMessages", "%1 is not named as the game names its saves.", Place::LoadReason},
    {"SaveMessages", "%1 is not named as the game names its saves: %2's save is called %3.", Place::LoadReason},
    // The names of what a click reaches, the screen reader's words and the
    // focus ring's label, which is as wide as its name.
    {"Accessibility", nullptr, Place::Unboxed},
    {"ClickTargets", nullptr, Place::Unboxed},
    {"Items", nullptr, Place::Unboxed},
    {"Ways", nullptr, Place::Unboxed},
    {"bramble::TalkBox", nullptr, Place::Unboxed},
    // The help, the settings window with its list of keys, the log and the
    // message boxes, laid out by Qt; the tool tips with them.
    {"PlayerActions", nullptr, Place::Grows},
    {"bramble::HelpPanel", nullptr, Place::Grows},
    {"bramble::SettingsWindow", nullptr, Place::Grows},
    {"bramble::SoundWindow", nullptr, Place::Grows},
    // A sound's caption, and the sound going off or on, in the caption
    // line over the talk box: a line of the talk box's width and face.
    {"SoundCaption", nullptr, Place::TalkLine},
    {"bramble::MainWindow", nullptr, Place::TalkLine},
    {"bramble::ConversationLog", nullptr, Place::Grows},
    {"MessageBox", nullptr, Place::Grows},
    // Pelwin's notice that nothing can read aloud, in the talk box.
    {"bramble::SpokenLines", nullptr, Place::TalkLine},
    {"HintBookGoal", nullptr, Place::Grows},
    {"HintBookHint", nullptr, Place::Grows},
    // The hint book's own words; the story so far shows there too, but the
    // load dialog's preview holds it tighter.
    {"bramble::HintBook", nullptr, Place::Grows},
    {"bramble::HintBook", "The story so far and what to do next", Place::Unboxed},
    {"StorySoFar", nullptr, Place::LoadRecap},
};

// Every place `m` shows in: its own rows where it has any, else its
// context's.
QList<Place> PlacesOf(const CatalogueMessage& m)
{
    QList<Place> own, context;
    for (const Where& w : kWhere) {
        if (m.context != QLatin1String(w.context))
            continue;
        if (w.source && m.source == QString::fromUtf8(w.source))
            own << w.place;
        if (!w.source)
            context << w.place;
    }
    if (own.isEmpty() && context.isEmpty())
        if (StoryContexts().contains(m.context))
            return {Place::TalkLine};
    return own.isEmpty() ? context : own;
}

// What a string is measured in.
struct Box {
    QFont font;
    int width = 0;   // pixels
    int height = 0;  // pixels; 0 where the box grows down with its words
    int flags = Qt::AlignLeft | Qt::AlignTop;
    bool rich = false;
};

// The name a talk line is measured beside: a player's name of a usual
// length, a little longer than the narrator's, who says most lines.
const QString kSpeaker = QStringLiteral("Bramwell");

// A text as a player sees it: each placeholder filled with a value of a
// usual length: a name as kSpeaker, a count of 12.
QString Filled(QString text)
{
    static const QRegularExpression count(QStringLiteral("%Ln|%n"));
    static const QRegularExpression value(QStringLiteral("%L?[1-9][0-9]?"));
    text.replace(count, QStringLiteral("12"));
    text.replace(value, kSpeaker);
    return text;
}

// The room `text` takes in `box`: as wide as its longest line (or word,
// where a word is wider than the box), as high as its lines.
QSize Needed(const Box& box, const QString& text)
{
    const int open = box.height > 0 ? box.height : 1 << 20;
    if (box.rich || ((box.flags & Qt::TextWordWrap) == 0 && Qt::mightBeRichText(text) && box.rich)) {
        QTextDocument doc;
        doc.setDefaultFont(box.font);
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        doc.setTextWidth(box.width);
        return QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    }
    return QFontMetrics(box.font).boundingRect(QRect(0, 0, box.width, open), box.flags, text).size();
}

// The box of a label, a button or a frame's title, as the widget has it.
Box BoxOf(QWidget* w)
{
    Box box;
    box.font = w->font();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        box.width = r.width();
        box.height = r.height();
        box.flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        box.rich = label->textFormat() == Qt::RichText ||
                   (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<QRadioButton*>(w)  ? QStyle::SE_RadioButtonContents
                                            : qobject_cast<QCheckBox*>(w)   ? QStyle::SE_CheckBoxContents
                                                                            : QStyle::SE_PushButtonContents;
        const QRect r = button->style()->subElementRect(contents, &option, button);
        box.width = r.width();
        box.height = r.height();
        box.flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The title may reach as far right as it stands in from the left.
        box.width = frame->width() - 2 * label.left();
        box.height = label.height();
        box.flags = Qt::AlignLeft | Qt::TextShowMnemonic;
    }
    return box;
}

// The text a label, button or frame shows now.
QString TextOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    return {};
}

// Every text of `top` that its widget cuts (a label, a button, a frame's
// title), or that reaches out of the widget that holds it, named by its text.
QStringList Cut(QWidget* top)
{
    QStringList cut;
    QList<std::pair<QWidget*, QRect>> inked;  // each text's words, where drawn
    for (QWidget* part : top->findChildren<QWidget*>()) {
        const QString text = TextOf(part);
        if (text.isEmpty())
            continue;
        const Box box = BoxOf(part);
        const QSize needed = Needed(box, text);
        if (needed.width() > box.width || needed.height() > box.height)
            cut << QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(box.width)
                       .arg(box.height);
        // Where its words are drawn, within the widget that holds it: a
        // label may be wider than what holds it, so long as its words are not.
        const QRect drawn =
            QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(box.flags & Qt::AlignHorizontal_Mask) | Qt::AlignTop,
                                needed.boundedTo(part->size()), part->rect())
                .translated(part->pos());
        if (!part->isWindow() && !part->parentWidget()->rect().contains(drawn))
            cut << QStringLiteral("\"%1\" reaches out of its %2").arg(text, part->parentWidget()->metaObject()->className());
        // Nor over another's words.
        for (const auto& [other, where] : inked)
            if (other->parentWidget() == part->parentWidget() && where.intersects(drawn))
                cut << QStringLiteral("\"%1\" runs over \"%2\"").arg(text, TextOf(other));
        inked.append({part, drawn});
    }
    return cut;
}

// Every window a string can show in, built once at its made size.
struct Windows {
    ShownGame game;
    GameState titleState;
    Random random{0};
    FakeClock clock;
    std::unique_ptr<TitleMenu> title;
    std::unique_ptr<LoadDialog> load;
    Box introCaption;
    int madeTalk = 0;  // the talk box's height with two rows a line
    std::unique_ptr<StartupScene> card;
    QTemporaryDir saves;

    bool open()
    {
        if (!game.window.open())
            return false;
        game.window.show();  // at its made size
        if (!Exposed(&game.window))
            return false;
        madeTalk = game.window.talkBox()->boxHeight();
        title = std::make_unique<TitleMenu>(titleState, clock, random);
        load = std::make_unique<LoadDialog>(saves.path(), title.get());
        // The intro takes its face and width from the screen as it starts.
        IntroScene intro(kSpeaker, 0);
        intro.start();
        introCaption.font = intro.captionFont();
        introCaption.width = intro.width();
        introCaption.flags = Qt::AlignLeft;
        card = std::make_unique<StartupScene>(clock, random);
        return true;
    }

    // The box `m`'s text is drawn in when it shows `text`, or nothing where
    // it has none.
    std::optional<Box> boxFor(Place place, const CatalogueMessage&, const QString& text = QString())
    {
        switch (place) {
        case Place::TalkLine: {
            // Said for real, beside kSpeaker's name: the box as high as it
            // grows for it, from its made height.
            TalkBox* talk = game.window.talkBox();
            talk->setScale(game.window.scale());
            talk->say(0, QString(), QString(), 0);
            talk->say(1, text, kSpeaker, 0x00FFFFFF);
            return BoxOf(talk->speechLabel(1));
        }
        case Place::TitleWord: {
            titleState.TitleHover[0] = 1;
            title->tick();
            Box box;
            box.font = title->word(0).font;
            box.width = title->width();
            box.flags = Qt::AlignLeft;
            return box;
        }
        case Place::TitleHint: {
            Box box;
            box.font = title->settingsHintFont();
            box.width = title->width();
            box.flags = Qt::AlignLeft;
            return box;
        }
        case Place::CardNumber:
        case Place::Card:
        case Place::CardHint: {
            // The card plays over the whole screen, at the scale at which
            // its area fills it.
            const QSize screen = card->screen()->geometry().size();
            const double factor = FitScale(kSceneArea, screen).factor();
            Box box;
            box.font = ChapterFont((place == Place::CardNumber ? 36 : place == Place::Card ? 27.75 : 12) * factor);
            box.width = screen.width();
            box.flags = Qt::AlignLeft;
            return box;
        }
        case Place::IntroCaption: return introCaption;
        case Place::SideBar:
        case Place::NewGameDialog:
        case Place::LoadDialog:
        case Place::AboutBox:
        case Place::OnscreenKeyboard:
        case Place::Help: return std::nullopt;  // checked in its window
        case Place::LoadChapter:
        case Place::LoadChapterName:
        case Place::LoadRoom:
        case Place::LoadSaved: {
            // Each grows down under its words, the picture giving up room.
            Box box = BoxOf(place == Place::LoadRoom    ? load->roomLabel()
                            : place == Place::LoadSaved ? load->savedLabel()
                                                        : load->chapterLabel());
            box.height = 0;
            return box;
        }
        case Place::LoadNote: {
            // It grows down under its words, and the reason with it.
            Box box = BoxOf(load->noteLabel());
            box.height = 0;
            return box;
        }
        case Place::LoadReason: return BoxOf(load->reasonLabel());
        case Place::LoadRecap: return BoxOf(load->recapLabel());
        case Place::FloorName: {
            // As the floor writes it: bold, in the window's scale.
            Box box;
            box.font = game.window.scale().font(8, true);
            box.width = game.window.floor()->width();
            box.flags = Qt::AlignLeft;
            return box;
        }
        case Place::Grows: {
            Box box;
            box.font = GameFont(10);
            box.width = game.window.screen()->availableGeometry().width() / 2;
            box.flags = Qt::AlignLeft | Qt::TextWordWrap;
            return box;
        }
        case Place::Unboxed: return std::nullopt;
        }
        return std::nullopt;
    }

    // The face a string of `place` is drawn in, boxed or not.
    QFont faceOf(Place place, const CatalogueMessage& m)
    {
        if (const std::optional<Box> box = boxFor(place, m))
            return box->font;
        return GameFont(10);
    }
};

// A chapter's name as the load dialog's chapter line has it, in `lang`,
// with the widest of the parts' numerals.
QString InChapterLine(const Language& lang, const QString& name)
{
    for (const CatalogueMessage& m : lang.catalogue.messages)
        if (m.context == QLatin1String("bramble::LoadDialog") && m.source == QLatin1String("Part %1: %2"))
            return lang.shown(m).value(0).arg(QStringLiteral("III"), name);
    return name;
}

QString Named(const Language& language, const CatalogueMessage& m)
{
    return QStringLiteral("%1 in %2: \"%3\"").arg(language.code, m.context, m.source.left(80));
}

// The characters of `text` no face of `font`'s families has.
QString Missing(const QFont& font, const QString& text)
{
    static std::map<QString, QRawFont> faces;
    QString missing;
    for (const uint c : text.toUcs4()) {
        if (c == '\n' || c == '\r' || c == '\t')
            continue;
        bool drawn = false;
        for (const QString& family : font.families()) {
            QRawFont& face = faces[family];
            if (!face.isValid()) {
                QFont one(family);
                one.setPointSize(12);
                face = QRawFont::fromFont(one);
                if (face.familyName() != family)
                    continue;  // not installed: another face stood in
            }
            if (face.supportsCharacter(c)) {
                drawn = true;
                break;
            }
        }
        if (!drawn && !missing.contains(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1)))
            missing += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    return missing;
}

}  // namespace

Q_DECLARE_METATYPE(Place)

class TestTextFit : public QObject {
    Q_OBJECT
private:
    QList<Language> languages_;
    std::unique_ptr<Windows> windows_;

private slots:
    void initTestCase()
    {
        languages_ = ReadLanguages();
        QVERIFY(!languages_.isEmpty());
        windows_ = std::make_unique<Windows>();
        QVERIFY(windows_->open());
    }
    void cleanupTestCase() { windows_.reset(); }

    // Every context has a row in kWhere.
    void everyContextHasItsPlace()
    {
        QStringList unknown;
        for (const CatalogueMessage& m : languages_.first().catalogue.messages)
            if (PlacesOf(m).isEmpty() && !unknown.contains(m.context))
                unknown << m.context;
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("contexts with no place in kWhere: ") + unknown.join(u", ")));
    }

    void fitsItsBox_data()
    {
        QTest::addColumn<int>("language");
        for (int i = 0; i < languages_.size(); ++i)
            QTest::newRow(qPrintable(languages_[i].code)) << i;
    }
    // Each string whole inside its box: no line cut at the box's foot, no
    // word past its edge.
    void fitsItsBox()
    {
        QFETCH(int, language);
        const Language& lang = languages_[language];
        QStringList clipped;
        for (const CatalogueMessage& m : lang.catalogue.messages) {
            for (const Place place : PlacesOf(m)) // none: everyContextHasItsPlace names it
            for (const QString& shown : lang.shown(m)) {
                const QString text = Filled(place == Place::LoadChapterName ? InChapterLine(lang, shown) : shown);
                const std::optional<Box> box = windows_->boxFor(place, m, text);
                if (!box)
                    break;
                // A real language keeps to the talk box's two rows; the
                // pseudo-language may grow it, as a longer language would.
                if (place == Place::TalkLine && lang.code != QLatin1String(kPseudoLanguage) &&
                    windows_->game.window.talkBox()->boxHeight() != windows_->madeTalk)
                    clipped << QStringLiteral("%1 needs more than the talk box's two rows").arg(Named(lang, m));
                const QSize needed = Needed(*box, text);
                if (needed.width() > box->width || (box->height > 0 && needed.height() > box->height))
                    clipped << QStringLiteral("%1 needs %2x%3, has %4x%5")
                                   .arg(Named(lang, m))
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(box->width)
                                   .arg(box->height);
            }
        }
        for (const QString& line : clipped)
            qWarning().noquote() << line;
        QVERIFY2(clipped.isEmpty(), "strings cut, each named above");
    }

    void windowsHoldTheirWords_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Place>("window");
        QTest::addColumn<double>("textSize");
        QTest::addColumn<QSize>("windowSize");  // empty: over the screen
        const std::tuple<QString, Place, double, QSize> windows[] = {
            {"side bar", Place::SideBar, 1, QSize()},
            {"side bar at 200 %", Place::SideBar, 2, QSize()},
            {"new game", Place::NewGameDialog, 1, QSize()},
            {"load game", Place::LoadDialog, 1, QSize()},
            {"about", Place::AboutBox, 1, QSize()},
            {"keys on the screen", Place::OnscreenKeyboard, 1, QSize()},
            {"keys on the screen at 200 %", Place::OnscreenKeyboard, 2, QSize()},
            {"help", Place::Help, 1, QSize()},
            {"settings", Place::Grows, 1, QSize()},
        };
        for (int i = 0; i < languages_.size(); ++i) {
            for (const auto& [name, window, size, windowSize] : windows)
                QTest::addRow("%s, %s", qPrintable(languages_[i].code), qPrintable(name))
                    << i << window << size << windowSize;
            // The smallest windows the game plays in, at every text size the
            // settings offer: the longest help, in French, once ran over the
            // window's top at 800 x 600.
            for (const QSize windowSize : {QSize(800, 600), QSize(1024, 768)})
                for (int percent = 100; percent <= 200; percent += 25)
                    QTest::addRow("%s, help in %dx%d at %d %%", qPrintable(languages_[i].code), windowSize.width(),
                                  windowSize.height(), percent)
                        << i << Place::Help << percent / 100.0 << windowSize;
        }
    }
    // The windows laid out by hand, opened in each language: each of their
    // texts whole in its own widget, each widget inside the one that holds it;
    // those whose words grow with the text size, at its largest too.
    void windowsHoldTheirWords()
    {
        QFETCH(int, language);
        QFETCH(Place, window);
        QFETCH(double, textSize);
        QFETCH(QSize, windowSize);
        Comforted sized({textSize, false, false});
        const Language& lang = languages_[language];
        QTranslator translator;
        if (!lang.compiled.isEmpty()) {
            QVERIFY2(translator.load(lang.compiled), qPrintable(lang.compiled));
            QCoreApplication::installTranslator(&translator);
        }
        const auto english = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        QStringList cut;
        switch (window) {
        case Place::SideBar: {
            ShownGame game(QSize(), [](GameState&) {});
            cut = Cut(game.window.sideBar());
            break;
        }
        case Place::NewGameDialog: {
            NewGameDialog dialog;
            cut = Cut(&dialog);
            break;
        }
        case Place::LoadDialog: {
            QTemporaryDir dir;
            LoadDialog dialog(dir.path());
            cut = Cut(&dialog);
            break;
        }
        case Place::AboutBox: {
            AboutBox about;
            cut = Cut(&about);
            break;
        }
        case Place::OnscreenKeyboard: {
            NewGameDialog dialog;
            OnscreenKeyboard keys(dialog.findChild<QLineEdit*>());
            cut = Cut(&keys);
            break;
        }
        case Place::Help: {
            // Its words shrink where they must, to 6 points at the least,
            // and then wrap: past that a language is too long for it.
            // Over the floor where it fits there; in a small window, over
            // the whole window, and never past its edges.
            ShownGame game(windowSize, [](GameState&) {});
            QTest::keyClick(&game.window, Qt::Key_F1);
            HelpPanel* help = game.window.help();
            WAIT_VERIFY(help->isVisible());
            const QRect floor(game.window.sideBar()->width(), 0, game.window.width() - game.window.sideBar()->width(),
                              game.window.talkBox()->y());
            if (windowSize.isEmpty() && !floor.contains(help->geometry()))
                cut << QStringLiteral("the help reaches off the floor");
            if (!game.window.rect().contains(help->geometry()))
                cut << QStringLiteral("the help at %1,%2 %3x%4 reaches out of its %5x%6 window")
                           .arg(help->x()).arg(help->y()).arg(help->width()).arg(help->height())
                           .arg(game.window.width()).arg(game.window.height());
            const QSize needs = help->wordWrap() ? QSize(help->width(), help->heightForWidth(help->width()))
                                                 : help->sizeHint();
            if (needs.width() > help->width() || needs.height() > help->height())
                cut << QStringLiteral("the help's table needs %1x%2, has %3x%4")
                           .arg(needs.width()).arg(needs.height()).arg(help->width()).arg(help->height());
            if (help->font().pointSizeF() < 6 * game.window.scale().factor() - 0.01)
                cut << QStringLiteral("the help's words smaller than 6 points");
            cut << Cut(help);
            break;
        }
        case Place::Grows: {
            // Laid out by Qt: it takes the size its words ask for.
            Preferences choices{QString()};
            SettingsWindow settings(choices, nullptr);
            settings.show();
            QVERIFY(Exposed(&settings));
            cut = Cut(&settings);
            if (settings.width() > settings.screen()->availableGeometry().width())
                cut << QStringLiteral("the settings wider than the screen");
            break;
        }
        default: QFAIL("not a window");
        }
        // Named by the message each text came from, where one did.
        for (QString& line : cut)
            for (const CatalogueMessage& m : lang.catalogue.messages)
                for (const QString& text : lang.shown(m))
                    if (line.startsWith(u'"' + text + u'"'))
                        line = Named(lang, m) + line.mid(text.size() + 2);
        for (const QString& line : cut)
            qWarning().noquote() << line;
        QVERIFY2(cut.isEmpty(), "texts cut, each named above");
    }

    void everyCharacterHasItsGlyph_data() { fitsItsBox_data(); }
    // Each character of each string has a glyph in one of the families its
    // place's face lists (the first that has it draws it).
    void everyCharacterHasItsGlyph()
    {
        QFETCH(int, language);
        const Language& lang = languages_[language];
        QStringList missing;
        for (const CatalogueMessage& m : lang.catalogue.messages) {
            for (const Place place : PlacesOf(m)) {
            const QFont face = windows_->faceOf(place, m);
            for (const QString& text : lang.shown(m))
                if (const QString none = Missing(face, text); !none.isEmpty())
                    missing << QStringLiteral("%1: no glyph for %2 in %3")
                                   .arg(Named(lang, m), none, face.families().join(u", "));
            }
        }
        for (const QString& line : missing)
            qWarning().noquote() << line;
        QVERIFY2(missing.isEmpty(), "characters with no glyph, each named above");
    }

    void keepsEveryPlaceholder_data() { fitsItsBox_data(); }
    // A finished translation has exactly its source's placeholders: one
    // dropped loses a name or a count, one added shows as "%2".
    void keepsEveryPlaceholder()
    {
        QFETCH(int, language);
        const Language& lang = languages_[language];
        QStringList wrong;
        for (const CatalogueMessage& m : lang.catalogue.messages) {
            if (!m.finished)
                continue;
            const QStringList wanted = Placeholders(m.source);
            for (const QString& text : lang.shown(m)) {
                const QStringList found = Placeholders(text);
                if (found != wanted)
                    wrong << QStringLiteral("%1 has %2, its source %3")
                                 .arg(Named(lang, m), found.join(u' '), wanted.join(u' '));
            }
        }
        for (const QString& line : wrong)
            qWarning().noquote() << line;
        QVERIFY2(wrong.isEmpty(), "placeholders lost or added, each named above");
    }

    void keepsEveryLine_data() { fitsItsBox_data(); }
    // A line break parts what a box shows one under the other, the save's
    // question under its warning: a translation that keeps the break and
    // drops the line after it leaves Yes and No under no question.
    void keepsEveryLine()
    {
        QFETCH(int, language);
        const Language& lang = languages_[language];
        static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
        const auto lines = [](const QString& text) {
            return text.split(breaks, Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("\\S"))).size();
        };
        QStringList wrong;
        for (const CatalogueMessage& m : lang.catalogue.messages)
            for (const QString& text : lang.shown(m))
                if (lines(text) != lines(m.source))
                    wrong << QStringLiteral("%1 has %2 lines, its source %3")
                                 .arg(Named(lang, m))
                                 .arg(lines(text))
                                 .arg(lines(m.source));
        for (const QString& line : wrong)
            qWarning().noquote() << line;
        QVERIFY2(wrong.isEmpty(), "lines lost or added, each named above");
    }

    void pseudoText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("words") << QStringLiteral("Look at the haystack,  then take the needle.");
        QTest::newRow("placeholders") << QStringLiteral("Well %1,  it seems to be %n doors, %L2 of them.");
        QTest::newRow("markup and entities") << QStringLiteral("<p><b>Keys</b> &amp; more</p><table cellspacing='2'>");
        QTest::newRow("line feeds") << QStringLiteral("Talk / Use\nE");
        QTest::newRow("short") << QStringLiteral("Use");
    }
    // The pseudo-language keeps what code and Qt read in a string, and is
    // longer and accented in what a player reads.
    void pseudoText()
    {
        QFETCH(QString, source);
        const QString pseudo = PseudoText(source);
        QCOMPARE(Placeholders(pseudo), Placeholders(source));
        static const QRegularExpression kept(QStringLiteral("<[^>]*>|&[a-z]+;|\n"));
        QStringList tags, pseudoTags;
        for (auto it = kept.globalMatch(source); it.hasNext();)
            tags << it.next().captured();
        for (auto it = kept.globalMatch(pseudo); it.hasNext();)
            pseudoTags << it.next().captured();
        QCOMPARE(pseudoTags, tags);
        // What a reader sees is about 40 % longer.
        QTextDocument before, after;
        before.setHtml(QString(source).replace(u'\n', QStringLiteral("<br>")));
        after.setHtml(QString(pseudo).replace(u'\n', QStringLiteral("<br>")));
        const double growth = double(after.toPlainText().size()) / before.toPlainText().size();
        QVERIFY2(growth >= 1.3 && growth <= 1.5, qPrintable(QString::number(growth)));
        QVERIFY2(pseudo.contains(QRegularExpression(QStringLiteral("[áëïöüÿñçÁËÏÖÜŸÑÇ]"))), qPrintable(pseudo));
    }

    // lupdate writes a carriage return, which XML cannot hold, as a <byte>
    // element inside the text (the small-screen box has one); the catalogue
    // reads it as the character, and writes it back so that lrelease does.
    void aCarriageReturnIsReadAndWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cr.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"fr\">\n"
                   "<context><name>C</name><message>\n<source>Run.\n<byte value=\"xd\"/>Made.</source>\n"
                   "<translation>Cours.\n<byte value=\"xd\"/>Fait.</translation></message></context></TS>\n");
        file.close();
        QString error;
        std::optional<Catalogue> read = ReadCatalogue(path, &error);
        QVERIFY2(read, qPrintable(error));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(read->messages.size(), 1);
            QCOMPARE(read->messages[0].source, QStringLiteral("Run.\n\rMade."));
            QCOMPARE(read->messages[0].translations, QStringList{QStringLiteral("Cours.\n\rFait.")});
            const QString again = dir.filePath(QStringLiteral("again.ts"));
            QVERIFY2(WriteCatalogue(*read, again, &error), qPrintable(error));
            read = ReadCatalogue(again, &error);
            QVERIFY2(read, qPrintable(error));
        }
    }

    // The chapter face lacks some of the letters and marks of the game's
    // languages; each is drawn, as the card draws its caption, by a face
    // that has it, never as an empty box.
    void cardCaptionDrawsEveryGlyph_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("cedilla, quotes, ellipsis") << QStringLiteral("Leçon « … »");
        QTest::newRow("ligatures, capitals") << QStringLiteral("Œuvre ÇA œuf");
        QTest::newRow("dashes") << QStringLiteral("Partie I – Fin — là");
        QTest::newRow("German: umlauts, sharp s, quotes") << QStringLiteral("„Größe“ ÄÖÜ äöü ß ’");
        QTest::newRow("Spanish: inverted marks, tilde, accents") << QStringLiteral("¿Año? ¡Ñandú! Él, así, ó, ü");
    }
    void cardCaptionDrawsEveryGlyph()
    {
        QFETCH(QString, caption);
        const QFont face = ChapterFont(36);
        QString notDrawn;
        QStringList standIns;  // the faces that drew it
        for (const QChar c : caption) {
            if (c.isSpace())
                continue;
            // Each character as the card lays it out, one at a time so each
            // glyph is known by its character.
            QTextLayout layout(QString(c), face);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            bool drawn = false;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                for (const quint32 glyph : run.glyphIndexes()) {
                    // Glyph 0 is the face's empty box; a glyph with no
                    // outline draws nothing at all.
                    drawn = glyph != 0 && !raw.pathForGlyph(glyph).isEmpty();
                    if (!standIns.contains(raw.familyName()))
                        standIns << raw.familyName();
                }
            }
            if (!drawn)
                notDrawn += c;
        }
        QVERIFY2(notDrawn.isEmpty(), qPrintable(QStringLiteral("not drawn: ") + notDrawn));
        // The chapter face still draws the letters it has, and another face
        // those it lacks.
        QVERIFY2(standIns.contains(face.family()), qPrintable(standIns.join(u", ")));
        QVERIFY2(standIns.size() > 1, "the chapter face drew every mark itself");
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
