#pragma once

#include <QString>

#include "core/names.h"

namespace bramble {

// A chapter of the story, and its card's two captions. The story opens one
// with Script::chapter(kPartTwo); the card and the load dialog's preview
// read it from here.
struct ChapterCard {
    Chapter number;
    const char* card;  // the number as the card spells it out ("P a r t   II")
    const char* name;  // "The Wonderful Land Of Aus'"
    const char* said;  // the number as it is read out ("Part two")
};

// The chapter of that number. An unknown number gets the captions the cards
// were first made with.
const ChapterCard& ChapterNumbered(int number);

// The card's two captions of chapter `number`, in the language of the
// moment.
QString ChapterNumber(int number);
QString ChapterName(int number);
// The card as a voice reads it and a screen reader names it: the number in
// words, never its spaced letters ("Part two. The Wonderful Land Of Aus'").
QString ChapterSaid(int number);
// The card as a window names it and the load dialog heads a save with it
// ("Part II: The Wonderful Land Of Aus'"), with the card's numeral. A game
// saved before its first card is still in the first chapter.
QString ChapterTitle(int number);

// The game's full title in the language shown, name and episode.
QString GameTitle();

}  // namespace bramble
