#include "story/chapters.h"

#include <array>

namespace bramble {

namespace {

constexpr std::array<ChapterCard, 4> kChapters = {{
    {kPartOne, "P a r t   I", "Not Really Down The S-Bend"},
    {kPartTwo, "P a r t   II", "The Wonderful Land Of Aus'"},
    {kPartThree, "P a r t   III", "The First Rip of The Fabric"},
    // The blank after the numeral was always there; it nudges the card's
    // number a little left of centre, and the card looks as it always did.
    {kPartFour, "P a r t   IV ", "There's No Toilet Like Your Own"},
}};

}  // namespace

const ChapterCard& ChapterNumbered(int number)
{
    if (number >= 1 && number <= static_cast<int>(kChapters.size()))
        return kChapters[static_cast<std::size_t>(number - 1)];
    // What a card with no number of its own always showed.
    static const ChapterCard unknown{kSplash, "P a r t   I", "The First Rip of The Fabric"};
    return unknown;
}

}  // namespace bramble
