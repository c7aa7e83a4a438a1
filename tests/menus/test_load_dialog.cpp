#include <QtTest>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <unistd.h>

#include "core/language.h"
#include "core/random.h"
#include "floor/floor_view.h"
#include "interaction/saving.h"
#include "menus/load_dialog.h"
#include "story/hints.h"
#include "world/builder.h"
#include "world/catalogue.h"
#include "world/floor.h"
#include "world/room_names.h"
#include "world/room_view.h"

#include "support/modal.h"
#include "support/raw_name.h"
#include "support/wait.h"


using namespace bramble;

namespace {

const QString kFixtures = QStringLiteral(BRAMBLE_SAVE_FIXTURES);
const QDateTime kSavedAt(QDate(2026, 12, 13), QTime(14, 5));

void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& when = kSavedAt)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
    QVERIFY(f.flush());  // a later write would stamp the file again
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QByteArray fixture(const QString& name)
{
    QFile f(kFixtures + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save of a story in `part`, standing in `room`.
QByteArray saveIn(int part, int room)
{
    StoryState story;
    story.CurrentPart = static_cast<std::uint8_t>(part);
    story.CurrentRoom = room;
    story.SelectedItem = -1;
    return EncodeSave(story);
}

// A save at the foot of the beanstalk, everything else done: the longest
// story so far a save can tell.
QByteArray saveAtTheBeanstalk()
{
    StoryState story;
    story.Progress = {1, 1, 1, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2};
    story.ScarecrowTorn = story.LeprechaunCaught = 1;
    story.CurrentPart = 4;
    story.CurrentRoom = 1;
    story.SelectedItem = -1;
    story.GnomeCode = QStringLiteral("123456");
    return EncodeSave(story);
}

// The room of a story as a floor widget shows it, taken off the widget the
// way the game's own room pictures are, and scaled to `pixels`.
QImage roomOnTheFloor(const StoryState& story, int room, QSize pixels)
{
    GameState g;
    static_cast<StoryState&>(g) = story;
    Random random;
    BuildWorld(g, random);
    FloorView floor;
    floor.resize(960, 720);
    floor.showRoom(ComputeRoomView(g, room));
    floor.positionFloorTiles(ToTwips(432), ToTwips(96));
    QImage image(floor.size(), QImage::Format_RGB32);
    floor.render(&image);
    return image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Mean difference per colour channel, 0..255.
double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// Chooses a file with the mouse, as a player does.
void clickFile(LoadDialog& d, int row, Qt::KeyboardModifiers modifiers = {})
{
    QListWidget* list = d.fileList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
}

// The dialog once its folder is listed.
bool listed(const LoadDialog& d)
{
    return WaitFor([&] { return !d.listing(); });
}

// Damages a file in place, as another program or a failing disk might
// after the dialog listed it.
void damage(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

bool shownAndListed(LoadDialog& d)
{
    d.show();
    return Exposed(&d) && listed(d);
}

// The pseudo-language the build writes for the tests, each text longer
// than its English, in force while it lives.
struct LongerWords {
    QTranslator translator;
    LongerWords()
    {
        if (translator.load(QStringLiteral(BRAMBLE_PSEUDO_QM)))
            QCoreApplication::installTranslator(&translator);
    }
    ~LongerWords() { QCoreApplication::removeTranslator(&translator); }
    bool installed() const { return !translator.isEmpty(); }
};

bool showsNothing(const LoadDialog& d)
{
    return d.chapterLabel()->text().isEmpty() && d.roomLabel()->text().isEmpty() && d.savedLabel()->text().isEmpty() &&
           d.pictureLabel()->pixmap().isNull() && d.recapLabel()->text().isEmpty();
}

}  // namespace

class TestLoadDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // A readable file: its chapter, its room, when it was saved, and the
    // room itself as the floor paints it.
    void goodFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("room");
        QTest::newRow("a new game in the bathroom")
            << fixture(QStringLiteral("Robin.QSV")) << "Part I: Not Really Down The S-Bend" << "The bathroom";
        QTest::newRow("late, in the gnome garden")
            << fixture(QStringLiteral("Late Game.QSV")) << "Part III: The First Rip of The Fabric" << "The gnome garden";
        QTest::newRow("inside the sauna")
            << fixture(QStringLiteral("No Object.QSV")) << "Part III: The First Rip of The Fabric" << "Inside the sauna";
        QTest::newRow("part II on the road swamp")
            << saveIn(2, 12) << "Part II: The Wonderful Land Of Aus'" << "The road swamp";
        QTest::newRow("part IV, the numeral without the card's trailing blank")
            << saveIn(4, 14) << "Part IV: There's No Toilet Like Your Own" << "The road's end";
        QTest::newRow("saved before the first card: still part I")
            << saveIn(0, 5) << "Part I: Not Really Down The S-Bend" << "The front of the house";
        QTest::newRow("at the foot of the beanstalk")
            << saveAtTheBeanstalk() << "Part IV: There's No Toilet Like Your Own" << "The haystack meadow";
    }
    void goodFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, chapter);
        QFETCH(QString, room);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Ada.QSV")), bytes);
        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Exposed(&d));
        QVERIFY(listed(d));
        clickFile(d, 0);

        QCOMPARE(d.chapterLabel()->text(), chapter);
        QCOMPARE(d.roomLabel()->text(), room);
        QCOMPARE(d.savedLabel()->text(), QStringLiteral("Saved 13 December 2026, 14:05"));
        for (QLabel* line : {d.chapterLabel(), d.roomLabel(), d.savedLabel()})
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(), qPrintable(line->text()));
        QVERIFY(d.noteLabel()->text().isEmpty() && d.reasonLabel()->text().isEmpty());

        QString why;
        const auto story = ReadSaveFile(dir.path(), QStringLiteral("Ada.QSV"), &why);
        QVERIFY2(story, qPrintable(why));
        // The story so far, a line to a paragraph, all of it in sight.
        QLabel* recap = d.recapLabel();
        QCOMPARE(recap->text(), StorySoFar(*story).join(QLatin1Char('\n')));
        QVERIFY2(recap->heightForWidth(recap->width()) <= recap->height(), qPrintable(recap->text()));

        const QImage picture = d.pictureLabel()->pixmap().toImage();
        QCOMPARE(picture.size(), d.pictureLabel()->size() * d.pictureLabel()->devicePixelRatioF());
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 50, "the picture is all but blank");

        // Its own room and no other: the nearest other room is still far off.
        const double same = difference(picture, roomOnTheFloor(*story, story->CurrentRoom, picture.size()));
        QVERIFY2(same < 1.0, qPrintable(QString::number(same)));
        for (int other = 0; other < WorldCatalogue().roomCount(); ++other) {
            if (other == story->CurrentRoom)
                continue;
            const double apart = difference(picture, roomOnTheFloor(*story, other, picture.size()));
            QVERIFY2(apart > same + 3, qPrintable(QStringLiteral("room %1: %2").arg(other).arg(apart)));
        }
    }

    // The date and time in the language played, in the order and with the
    // clock of the player's country, weekday left out: English as the
    // country writes it (else as the British do), whatever the desktop's
    // language; another language as the desktop's country of that language
    // writes it, else as where it is most spoken (French in France). The
    // locale is the default one the language leaves (UseLanguage): the
    // desktop's, or the language where the desktop is.
    void savedTime_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("saved");
        QTest::newRow("British") << "en" << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 << "Saved 13 December 2026, 14:05";
        QTest::newRow("German") << "en" << QLocale(QLocale::German, QLocale::Germany) << "Saved 13 December 2026, 14:05";
        QTest::newRow("French") << "en" << QLocale(QLocale::French, QLocale::France) << "Saved 13 December 2026, 14:05";
        QTest::newRow("Turkish") << "en" << QLocale(QLocale::Turkish, QLocale::Turkey) << "Saved 13 December 2026, 14:05";
        QTest::newRow("C, as with LANG=C.UTF-8") << "en" << QLocale::c() << "Saved 13 December 2026, 14:05";
        QTest::newRow("American") << "en" << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << "Saved December 13, 2026, 2:05 PM";
        QTest::newRow("French played in France") << "fr" << QLocale(QLocale::French, QLocale::France)
                                                 << "Sauvegarde du 13 d\u00e9cembre 2026 \u00e0 14:05";
        QTest::newRow("French played in Quebec") << "fr" << QLocale(QLocale::French, QLocale::Canada)
                                                 << "Sauvegarde du 13 d\u00e9cembre 2026 \u00e0 14 h 05";
        QTest::newRow("French played on a German desktop") << "fr" << QLocale(QLocale::French)
                                                           << "Sauvegarde du 13 d\u00e9cembre 2026 \u00e0 14:05";
        QTest::newRow("German played in Germany") << "de" << QLocale(QLocale::German, QLocale::Germany)
                                                  << "Gespeichert am 13. Dezember 2026, 14:05";
        QTest::newRow("Spanish played in Spain") << "es" << QLocale(QLocale::Spanish, QLocale::Spain)
                                                 << "Guardada el 13 de diciembre de 2026 a las 14:05";
    }
    void savedTime()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Ada.QSV")), fixture(QStringLiteral("Robin.QSV")));
        QVERIFY(UseLanguage(language));
        auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        QLocale::setDefault(locale);
        LoadDialog d(dir.path());
        QVERIFY(listed(d));
        d.fileList()->setCurrentRow(0);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Some locales put a narrow space before the hour's half.
        QCOMPARE(d.savedLabel()->text().replace(QChar(0x202F), QLatin1Char(' ')), saved);
    }

    // A file damaged after the listing: the refusal and its reason where
    // the picture would be, and nothing left of the file shown before it.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The room just past the world's last.
        const int rooms = WorldCatalogue().roomCount();
        QByteArray pastTheLast = fixture(QStringLiteral("Late Game.QSV"));
        pastTheLast[17] = char(64 + rooms);
        // The reader's words for a wrong length, whatever lengths the saves of
        // this version of the game may have.
        QTest::newRow("too short") << QByteArray("too short") << kSaveLayout.wrongLength(9);
        QTest::newRow("no such room") << pastTheLast
                                       << QStringLiteral("Byte 18 (the room) says %1, where 0 to %2 belong.").arg(rooms).arg(rooms - 1);
        QTest::newRow("empty") << QByteArray() << kSaveLayout.wrongLength(0);
    }
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("A Good One.QSV")), fixture(QStringLiteral("Late Game.QSV")));
        writeFile(dir.filePath(QStringLiteral("Broken.QSV")), fixture(QStringLiteral("Robin.QSV")));
        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Exposed(&d));
        QVERIFY(listed(d));
        damage(dir.filePath(QStringLiteral("Broken.QSV")), bytes);
        clickFile(d, 0);
        QVERIFY(!d.pictureLabel()->pixmap().isNull());
        clickFile(d, 1);
        QCOMPARE(d.noteLabel()->text(), QStringLiteral("This save cannot be read."));
        QCOMPARE(d.reasonLabel()->text(), reason);
        QVERIFY(d.noteLabel()->isVisible() && d.reasonLabel()->isVisible());
        QVERIFY(showsNothing(d));
    }

    // In a language whose words are longer than English, the note over the
    // empty preview wraps within its line's width, and the reason's place
    // moves down under it.
    void aLongNoteWrapsAboveTheReason()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Robin.QSV")), fixture(QStringLiteral("Robin.QSV")));
        LoadDialog english(dir.path());
        QVERIFY(listed(english));
        const QRect oneLine = english.noteLabel()->geometry();
        LongerWords longer;
        QVERIFY(longer.installed());
        LoadDialog d(dir.path());
        QVERIFY(shownAndListed(d));
        const QLabel* note = d.noteLabel();
        QVERIFY2(note->fontMetrics().horizontalAdvance(note->text()) > note->width(), qPrintable(note->text()));
        QCOMPARE(note->geometry().topLeft(), oneLine.topLeft());
        QCOMPARE(note->width(), oneLine.width());
        // Whole, as the label draws it.
        const QRect drawn = note->fontMetrics().boundingRect(
            note->rect(), int(note->alignment()) | (note->wordWrap() ? Qt::TextWordWrap : 0), note->text());
        QVERIFY(note->rect().contains(drawn));
        QVERIFY(note->geometry().bottom() < d.reasonLabel()->y());
        QCOMPARE(d.reasonLabel()->y() - note->geometry().bottom(),
                 english.reasonLabel()->y() - english.noteLabel()->geometry().bottom());
    }

    void longerHeadLinesWrapOverThePicture_data()
    {
        QTest::addColumn<int>("part");
        for (int part = kPartOne; part <= kLastPart; ++part)
            QTest::addRow("part %d", part) << part;
    }
    // In a language whose words are longer than English, a chapter, room or
    // saved line that needs a second row wraps whole, the lines under it
    // move down and the picture under them gives up that much room.
    void longerHeadLinesWrapOverThePicture()
    {
        QFETCH(int, part);
        QTemporaryDir dir;
        StoryState story;
        story.PlayerName = QStringLiteral("Wren");
        story.CurrentPart = part;
        writeFile(dir.filePath(SaveFileName(story.PlayerName)), EncodeSave(story));
        LongerWords longer;
        QVERIFY(longer.installed());
        LoadDialog d(dir.path());
        QVERIFY(shownAndListed(d));
        clickFile(d, 0);
        int bottom = 0;
        for (const QLabel* line : {d.chapterLabel(), d.roomLabel(), d.savedLabel()}) {
            const QRect drawn = line->fontMetrics().boundingRect(
                line->rect(), int(line->alignment()) | (line->wordWrap() ? Qt::TextWordWrap : 0), line->text());
            QVERIFY2(line->rect().contains(drawn), qPrintable(line->text()));
            QVERIFY(line->y() >= bottom);
            bottom = line->geometry().bottom();
        }
        QVERIFY(d.pictureLabel()->y() > bottom);
        QVERIFY(d.pictureLabel()->geometry().bottom() < d.recapLabel()->y());
    }

    // The preview goes with the choice at once, from the mouse and the
    // keyboard, and empties when nothing is chosen.
    void followsTheChoice()
    {
        QTemporaryDir dir;
        for (const char* name : {"Late Game.QSV", "No Object.QSV", "Robin.QSV"})
            writeFile(dir.filePath(QString::fromLatin1(name)), fixture(QString::fromLatin1(name)));
        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Exposed(&d));
        QVERIFY(listed(d));
        const QString hint = QStringLiteral("Choose a saved game to see where it stands.");
        QVERIFY(showsNothing(d));
        QCOMPARE(d.noteLabel()->text(), hint);

        clickFile(d, 1);
        QCOMPARE(d.roomLabel()->text(), QStringLiteral("Inside the sauna"));
        const QImage sauna = d.pictureLabel()->pixmap().toImage();
        QVERIFY(d.noteLabel()->text().isEmpty());
        QTest::keyClick(d.fileList(), Qt::Key_Down);
        QCOMPARE(d.roomLabel()->text(), QStringLiteral("The bathroom"));
        QCOMPARE(d.chapterLabel()->text(), QStringLiteral("Part I: Not Really Down The S-Bend"));
        QVERIFY(difference(d.pictureLabel()->pixmap().toImage(), sauna) > 5);
        QTest::keyClick(d.fileList(), Qt::Key_Home);
        QCOMPARE(d.roomLabel()->text(), QStringLiteral("The gnome garden"));

        // Ctrl+click takes the choice away: Load would do nothing, and the
        // preview says so.
        clickFile(d, 0, Qt::ControlModifier);
        QVERIFY(d.fileList()->selectedItems().isEmpty());
        QVERIFY(showsNothing(d));
        QCOMPARE(d.noteLabel()->text(), hint);
        clickFile(d, 0);
        QCOMPARE(d.roomLabel()->text(), QStringLiteral("The gnome garden"));
    }

    // A file is read when it is chosen, not when the dialog opens: one that
    // changes in between shows as it is then.
    void readWhenChosen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Robin.QSV"));
        writeFile(path, fixture(QStringLiteral("Robin.QSV")));
        LoadDialog d(dir.path());
        QVERIFY(listed(d));
        writeFile(path, saveIn(2, 16), kSavedAt.addDays(1).addSecs(3600));
        d.fileList()->setCurrentRow(0);
        QCOMPARE(d.chapterLabel()->text(), QStringLiteral("Part II: The Wonderful Land Of Aus'"));
        QCOMPARE(d.roomLabel()->text(), QStringLiteral("Inside the sauna"));
        QCOMPARE(d.savedLabel()->text(), QStringLiteral("Saved 14 December 2026, 15:05"));
    }

    // The list names players, not files, and holds only what Load would
    // load: a file that is damaged, misnamed, a link, or named in bytes that
    // are not UTF-8 is left out.
    void listsThePlayers()
    {
        QTemporaryDir dir;
        const QByteArray save = fixture(QStringLiteral("Robin.QSV"));
        for (const char* name : {"Robin.QSV", "lower.qsv", "%41bc.QSV", "a%2Fb.QSV", "bell%07.QSV", "<b>bold.QSV"})
            writeFile(dir.filePath(QString::fromUtf8(name)), save);
        writeFile(dir.filePath(QStringLiteral("<i>Zed<%2Fi>.QSV")), save);
        writeFile(dir.filePath(QStringLiteral("Damaged.QSV")), save.left(36));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Robin.QSV")), dir.filePath(QStringLiteral("Link.QSV"))));
        const RawNamedFile latin1(dir.path(), "Ren\xe9.QSV", save);
        QVERIFY(latin1.written());

        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Exposed(&d));
        QVERIFY(listed(d));
        QStringList names;
        for (int row = 0; row < d.fileList()->count(); ++row)
            names << d.fileList()->item(row)->text();
        QCOMPARE(names, (QStringList{QStringLiteral("<b>bold"), QStringLiteral("<i>Zed</i>"), QStringLiteral("a/b"),
                                     QStringLiteral("bell\u2407"), QStringLiteral("Robin")}));
        clickFile(d, 2);
        d.loadButton()->click();
        QVERIFY(d.loaded());
        QCOMPARE(d.loaded()->PlayerName, QStringLiteral("a/b"));
    }

    // Enter and the keypad's Enter load the chosen save, wherever the focus
    // is; a double-click on a save chooses and loads it at once.
    void chosenSaveLoads_data()
    {
        QTest::addColumn<int>("key");  // 0: the double-click
        QTest::addColumn<bool>("onTheButton");
        QTest::newRow("Enter in the list") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter in the list") << int(Qt::Key_Enter) << false;
        QTest::newRow("keypad Enter on Load") << int(Qt::Key_Enter) << true;
        QTest::newRow("double-click on the save") << 0 << false;
    }
    void chosenSaveLoads()
    {
        QFETCH(int, key);
        QFETCH(bool, onTheButton);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Late Game.QSV")), fixture(QStringLiteral("Late Game.QSV")));
        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Exposed(&d));
        QVERIFY(listed(d));
        if (key == 0) {
            // As the window system hands it over: a click, then a second
            // press that comes as the double-click, and its release.
            QListWidget* list = d.fileList();
            const QPoint at = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            QTest::keyClick(d.fileList(), static_cast<Qt::Key>(key));
            QVERIFY2(!d.loaded(), "nothing chosen yet");
            clickFile(d, 0);
            QWidget* target = onTheButton ? static_cast<QWidget*>(d.loadButton()) : d.fileList();
            target->setFocus();
            QTest::keyClick(target, static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QVERIFY(d.loaded());
        QCOMPARE(d.loaded()->PlayerName, QStringLiteral("Late Game"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // With nothing saved yet, the dialog says so, once it has looked,
    // rather than ask for a choice.
    void noSavesYet_data()
    {
        QTest::addColumn<bool>("noFolder");
        QTest::newRow("an empty folder") << false;
        QTest::newRow("no folder at all (no home)") << true;
    }
    void noSavesYet()
    {
        QFETCH(bool, noFolder);
        QTemporaryDir dir;
        LoadDialog d(noFolder ? QString() : dir.path());
        QCOMPARE(d.noteLabel()->text(), QStringLiteral("Looking for saved games..."));
        QVERIFY(listed(d));
        QCOMPARE(d.fileList()->count(), 0);
        QCOMPARE(d.noteLabel()->text(), QStringLiteral("No game has been saved yet."));
    }

    // Load is as it was: nothing chosen does nothing, a file damaged since
    // the listing is refused with a box and the dialog stays, a good one is
    // loaded.
    void loadStillLoads()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Broken.QSV")), fixture(QStringLiteral("Robin.QSV")));
        writeFile(dir.filePath(QStringLiteral("Late Game.QSV")), fixture(QStringLiteral("Late Game.QSV")));
        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Exposed(&d));
        QVERIFY(listed(d));
        damage(dir.filePath(QStringLiteral("Broken.QSV")), "too short");

        QCOMPARE(answeringBoxes([&] { d.loadButton()->click(); }), QStringList{});
        QVERIFY(d.isVisible());
        clickFile(d, 0);
        const QStringList seen = answeringBoxes([&] { d.loadButton()->click(); });
        QCOMPARE(seen, QStringList{QStringLiteral("Not Loaded: Broken.QSV cannot be loaded.\n") + kSaveLayout.wrongLength(9)});
        QVERIFY(d.isVisible() && !d.loaded());

        QTest::keyClick(d.fileList(), Qt::Key_Down);
        d.loadButton()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.loaded());
        QCOMPARE(d.loaded()->PlayerName, QStringLiteral("Late Game"));
        QCOMPARE(d.loaded()->CurrentRoom, 2);
    }

    // The keys that move through the list choose the row they reach, as a
    // click does: the preview shows it and Enter loads it. "Load" puts the
    // focus on the Load button, "untick" Ctrl+clicks the chosen row, which
    // leaves it current but not chosen.
    void keysChoose_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Down at the opening") << "Down" << "Ada";
        QTest::newRow("Up at the opening") << "Up" << "Ada";
        QTest::newRow("Home at the opening") << "Home" << "Ada";
        QTest::newRow("End at the opening") << "End" << "Cy";
        QTest::newRow("Down twice") << "Down Down" << "Bea";
        QTest::newRow("Down past the last") << "Down Down Down Down" << "Cy";
        QTest::newRow("End, then Up") << "Down End Up" << "Bea";
        QTest::newRow("Tab from Load into the list") << "Load Tab" << "Ada";
        QTest::newRow("Up at the top, no longer chosen") << "Down untick Up" << "Ada";
        QTest::newRow("Down at the bottom, no longer chosen") << "Down Down Down untick Down" << "Cy";
    }
    void keysChoose()
    {
        QFETCH(QString, keys);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Ada.QSV")), fixture(QStringLiteral("Robin.QSV")));
        writeFile(dir.filePath(QStringLiteral("Bea.QSV")), fixture(QStringLiteral("Late Game.QSV")));
        writeFile(dir.filePath(QStringLiteral("Cy.QSV")), fixture(QStringLiteral("No Object.QSV")));
        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Active(&d));
        QVERIFY(listed(d));
        // The list takes the focus with its rows in it, as when it opens on
        // a folder listed at once.
        d.loadButton()->setFocus();
        d.fileList()->setFocus();
        const QMap<QString, Qt::Key> named = {{"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}, {"Home", Qt::Key_Home},
                                              {"End", Qt::Key_End}, {"Tab", Qt::Key_Tab}};
        for (const QString& key : keys.split(QLatin1Char(' '))) {
            if (key == QLatin1String("Load"))
                d.loadButton()->setFocus();
            else if (key == QLatin1String("untick"))
                clickFile(d, d.fileList()->currentRow(), Qt::ControlModifier);
            else
                QTest::keyClick(QApplication::focusWidget(), named.value(key));
        }
        QCOMPARE(d.fileList()->currentItem()->text(), chosen);
        QString why;
        const auto story = ReadSaveFile(dir.path(), chosen + QStringLiteral(".QSV"), &why);
        QVERIFY2(story, qPrintable(why));
        QCOMPARE(d.roomLabel()->text(), RoomName(story->CurrentRoom));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(d.loaded());
        QCOMPARE(d.loaded()->PlayerName, chosen);
    }

    // A folder of many saves is listed beside the dialog, which answers
    // meanwhile: its events come through while the list grows in order, the
    // first rows there before the last are found. A dialog closed halfway
    // leaves nothing behind that runs on: the listing stops when told,
    // handing over nothing more.
    void answersWhileListing()
    {
        QTemporaryDir dir;
        constexpr int kSaves = 20000;
        auto name = [](int i) { return QStringLiteral("Player %1.QSV").arg(i, 5, 10, QLatin1Char('0')); };
        const QByteArray first = QFile::encodeName(dir.filePath(name(0)));
        writeFile(QFile::decodeName(first), fixture(QStringLiteral("Robin.QSV")));
        for (int i = 1; i < kSaves; ++i)  // hard links: plain files, quick to make
            QVERIFY(::link(first.constData(), QFile::encodeName(dir.filePath(name(i))).constData()) == 0);

        auto* early = new LoadDialog(dir.path());
        QVERIFY(WaitFor([&] { return early->fileList()->count() > 0; }, 60000));
        delete early;
        std::atomic<bool> stop{false};
        int afterTheStop = 0;
        ListSaves(dir.path(), [&](const QList<SaveEntry>&) { afterTheStop += stop.exchange(true) ? 1 : 0; }, stop);
        QCOMPARE(afterTheStop, 0);

        LoadDialog d(dir.path());
        bool answered = false;
        QString disorder;
        int chosenWhileListing = -1;
        QTimer tick;
        connect(&tick, &QTimer::timeout, &d, [&] {
            const int count = d.fileList()->count();
            if (!d.listing() || count == 0)
                return;
            answered = true;
            // The list grows at its foot, every row in its place.
            if (d.fileList()->item(count - 1)->text() != name(count - 1).chopped(4))
                disorder = QStringLiteral("row %1 reads %2").arg(count - 1).arg(d.fileList()->item(count - 1)->text());
            // A key meanwhile chooses, and the preview follows.
            if (chosenWhileListing < 0) {
                QTest::keyClick(d.fileList(), Qt::Key_Down);
                chosenWhileListing = d.fileList()->currentRow();
                QCOMPARE(d.chapterLabel()->text(), QStringLiteral("Part I: Not Really Down The S-Bend"));
            }
        });
        tick.start(1);
        d.show();
        QVERIFY(WaitFor([&] { return !d.listing(); }, 60000));
        QVERIFY2(answered, "the dialog answered nothing while the folder was listed");
        QVERIFY2(disorder.isEmpty(), qPrintable(disorder));
        QCOMPARE(chosenWhileListing, 0);
        QCOMPARE(d.fileList()->count(), kSaves);
        for (int row : {0, 1, kSaves / 2, kSaves - 1})
            QCOMPARE(d.fileList()->item(row)->text(), name(row).chopped(4));
        // The choice made while the list grew holds once it is whole.
        QCOMPARE(d.fileList()->currentRow(), 0);
        QCOMPARE(d.chapterLabel()->text(), QStringLiteral("Part I: Not Really Down The S-Bend"));
    }

    // The dialog grows to hold the preview beside the list, and sits in the
    // middle of the screen.
    void layout()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("Robin.QSV")), fixture(QStringLiteral("Robin.QSV")));
        LoadDialog d(dir.path());
        d.show();
        QVERIFY(Exposed(&d));
        const QRect screen = d.screen()->availableGeometry();
        QVERIFY(qAbs(d.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(d.geometry().center().y() - screen.center().y()) <= 1);

        auto place = [&](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
        const QRect inside = d.rect().adjusted(1, 1, -1, -1);
        const QRect list = place(d.fileList()), load = place(d.loadButton());
        QVERIFY(!list.intersects(load));
        for (QLabel* part : {d.chapterLabel(), d.roomLabel(), d.savedLabel(), d.pictureLabel(), d.recapLabel()}) {
            const QRect at = place(part);
            QVERIFY(inside.contains(at));
            QVERIFY(at.left() > list.right() && at.left() > load.right());
        }
        QVERIFY(place(d.savedLabel()).bottom() < place(d.pictureLabel()).top());
        QVERIFY(place(d.pictureLabel()).bottom() < place(d.recapLabel()).top());
        for (QLabel* note : {d.noteLabel(), d.reasonLabel()})
            QVERIFY(place(d.pictureLabel()).contains(place(note)));
    }

    // Every room has a name of its own; a number that is no room has none.
    void roomNames()
    {
        QSet<QString> names;
        for (int room = 0; room < WorldCatalogue().roomCount(); ++room) {
            const QString name = RoomName(room);
            QVERIFY(!name.isEmpty() && name.at(0).isUpper());
            names.insert(name);
        }
        QCOMPARE(names.size(), WorldCatalogue().roomCount());
        QVERIFY(RoomName(-1).isEmpty());
        QVERIFY(RoomName(WorldCatalogue().roomCount()).isEmpty());
    }
};

QTEST_MAIN(TestLoadDialog)
#include "test_load_dialog.moc"
