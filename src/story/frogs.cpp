// The frog meadow: four chanting frogs round their shiny idol.

#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkFrogs {
    Q_DECLARE_TR_FUNCTIONS(TalkFrogs)
};

}  // namespace

//: Pelwin, the narrator.
void TalkToFrog(Script& play) { play.narrate(TalkFrogs::tr("I don't think you should bother it.")); }

void TalkToIdol(Script& play)
{
    //: Pelwin, the narrator.
    play.narrate(TalkFrogs::tr("Don't rush into a new religion just because everyone else is doing it."));
}

//: Pelwin, the narrator.
void TalkToEmptyStand(Script& play) { play.narrate(TalkFrogs::tr("What are you going to do?   Sit on it?")); }

}  // namespace bramble::story
