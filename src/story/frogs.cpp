// The frog meadow: four chanting frogs round their shiny idol.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

void TalkToFrog(Script& play) { play.narrate(QStringLiteral("I don't think you should bother it.")); }

void TalkToIdol(Script& play)
{
    play.narrate(QStringLiteral("Don't rush into a new religion just because everyone else is doing it."));
}

void TalkToEmptyStand(Script& play) { play.narrate(QStringLiteral("What are you going to do?   Sit on it?")); }

}  // namespace bramble::story
