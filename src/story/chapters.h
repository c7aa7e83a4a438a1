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
};

// The chapter of that number. An unknown number gets the captions the cards
// were first made with.
const ChapterCard& ChapterNumbered(int number);

// The card's two captions of chapter `number`, in the language of the
// moment.
QString ChapterNumber(int number);
QString ChapterName(int number);

}  // namespace bramble
