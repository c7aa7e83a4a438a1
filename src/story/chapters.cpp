#include "story/chapters.h"

#include <QCoreApplication>
#include <array>

namespace bramble {

namespace {

// The captions are marked here and translated where they are shown
// (ChapterNumber, ChapterName), in the context ChapterCard: the chapter
// cards that fly in at each part, and the load dialog's chapter line.
constexpr std::array<ChapterCard, kLastPart> kChapters = {{
    //: The first chapter card's upper caption, the part's number, its letters spaced out as the card flies them in.
    //: Keep the Roman numeral as the last word: the load dialog reads it from there ("Part I: ...").
    {kPartOne, QT_TRANSLATE_NOOP("ChapterCard", "P a r t   I"),
     //: The first chapter's name, on its card under "P a r t   I" and in the load dialog. The player has just
     //: fallen down their own toilet (not quite down the S-bend).
     QT_TRANSLATE_NOOP("ChapterCard", "Not Really Down The S-Bend"),
     //: The first chapter card's number as a voice reads it aloud and a screen reader says it: the number in words.
     QT_TRANSLATE_NOOP("ChapterCard", "Part one")},
    //: The second chapter card's number, spaced out; the Roman numeral stays the last word.
    {kPartTwo, QT_TRANSLATE_NOOP("ChapterCard", "P a r t   II"),
     //: The second chapter's name: the strange land, with a Scarecrow and a Tinman on a rainbow road. The
     //: apostrophe after Aus is the joke's own (the land is Aus', as in a certain wonderful land).
     QT_TRANSLATE_NOOP("ChapterCard", "The Wonderful Land Of Aus'"),
     //: The second chapter card's number as a voice reads it aloud and a screen reader says it: the number in words.
     QT_TRANSLATE_NOOP("ChapterCard", "Part two")},
    //: The third chapter card's number, spaced out; the Roman numeral stays the last word.
    {kPartThree, QT_TRANSLATE_NOOP("ChapterCard", "P a r t   III"),
     //: The third chapter's name: the fabric of this world starts to tear.
     QT_TRANSLATE_NOOP("ChapterCard", "The First Rip of The Fabric"),
     //: The third chapter card's number as a voice reads it aloud and a screen reader says it: the number in words.
     QT_TRANSLATE_NOOP("ChapterCard", "Part three")},
    // The blank after the numeral was always there; it nudges the card's
    // number a little left of centre, and the card looks as it always did.
    //: The fourth chapter card's number, spaced out; the Roman numeral stays the last word. The blank after it
    //: nudges the caption left of centre on the card: keep it.
    {kPartFour, QT_TRANSLATE_NOOP("ChapterCard", "P a r t   IV "),
     //: The fourth and last chapter's name: the way home.
     QT_TRANSLATE_NOOP("ChapterCard", "There's No Toilet Like Your Own"),
     //: The fourth chapter card's number as a voice reads it aloud and a screen reader says it: the number in words.
     QT_TRANSLATE_NOOP("ChapterCard", "Part four")},
}};
// A chapter named in names.h without its card here would leave an empty row.
constexpr bool everyChapterHasItsCard()
{
    for (std::size_t i = 0; i < kChapters.size(); ++i)
        if (kChapters[i].number != i + 1 || !kChapters[i].card)
            return false;
    return true;
}
static_assert(everyChapterHasItsCard(), "one row of kChapters for each chapter to kLastPart, in order");

}  // namespace

const ChapterCard& ChapterNumbered(int number)
{
    if (number >= 1 && number <= static_cast<int>(kChapters.size()))
        return kChapters[static_cast<std::size_t>(number - 1)];
    // What a card with no number of its own always showed.
    static const ChapterCard unknown{kSplash, "P a r t   I", "The First Rip of The Fabric", "Part one"};
    return unknown;
}

QString ChapterNumber(int number) { return QCoreApplication::translate("ChapterCard", ChapterNumbered(number).card); }

QString ChapterName(int number) { return QCoreApplication::translate("ChapterCard", ChapterNumbered(number).name); }

QString ChapterSaid(int number)
{
    //: A chapter card read aloud and named to a screen reader: %1 its number in words ("Part two"), %2 its
    //: name ("The Wonderful Land Of Aus'").
    return QCoreApplication::translate("ChapterCard", "%1. %2")
        .arg(QCoreApplication::translate("ChapterCard", ChapterNumbered(number).said), ChapterName(number));
}

QString ChapterTitle(int number)
{
    const int shown = number < 1 ? 1 : number;
    const QString numeral = ChapterNumber(shown).simplified().section(QLatin1Char(' '), -1);
    //: The Load Game dialog's preview, its first line: the chapter a save
    //: is in; also the name a screen reader gives the chapter card's window.
    //: %1 is the chapter's Roman numeral, %2 the chapter card's name. One
    //: line, a little over half the dialog wide.
    return QCoreApplication::translate("bramble::LoadDialog", "Part %1: %2").arg(numeral, ChapterName(shown));
}

QString GameTitle()
{
    //: The caption of the splash's window: never seen, the window has no
    //: frame, but a screen reader names the window by it. The game's full
    //: title, also where a talk line that names the game breaks when it wraps.
    return QCoreApplication::translate("bramble::StartupScene", "Pelwin Maskel's Bramblecap - Episode I: Copperknot");
}

}  // namespace bramble
