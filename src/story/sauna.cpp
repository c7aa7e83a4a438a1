// The sauna hut: an oven with a hole for a funnel, coals that need water, and
// the steam that floods the meadows when it burns.

#include "core/random.h"
#include "story/script.h"
#include "story/story.h"

namespace bramble::story {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkSauna {
    Q_DECLARE_TR_FUNCTIONS(TalkSauna)
};

}  // namespace

void TalkToOven(Script& play, bool withFunnel)
{
    if (withFunnel)
        //: Pelwin, the narrator: water poured through the funnel in the sauna oven.
        play.narrate(TalkSauna::tr("The water goes onto the coals,  but there's no heat."));
    else
        //: Pelwin, the narrator: water poured on the sauna oven without a funnel.
        play.narrate(TalkSauna::tr("However hard you try,  the water just keeps spilling everywhere."));
}

void UseOnOven(Script& play)
{
    if (play.holding(Item::Funnel)) {
        //: Pelwin, the narrator.
        play.narrate(TalkSauna::tr("You sit the funnel in the hole."));
        play.story()[Item::Funnel] = kGone;
        play.redraw();
    } else if (play.holding(Item::Matches)) {
        //: Pelwin, the narrator.
        play.narrate(TalkSauna::tr("The coals light up,  but without water there's no steam."));
    } else {
        play.refuse();
    }
}

// Fire and water: the floor shakes, the sauna lights (or goes out), and the
// funnel comes back out of the oven.
void UseOnOvenWithFunnel(Script& play)
{
    GameState& g = play.story();
    if (!play.holding(Item::Matches))
        return play.refuse();
    //: Pelwin, the narrator.
    play.narrate(TalkSauna::tr("You light and wet the coals."));
    std::array<double, 11> jitter{};
    for (double& dx : jitter)
        dx = play.session().random.Next() * 100 - 50;
    if (!play.shake(jitter))
        return;
    if (g.SaunaLit == 0)
        g.SaunaLit = 1;
    else if (g.SaunaLit == 1)
        g.SaunaLit = 0;
    g[Item::Funnel] = kCarried;
    play.redraw();
}

}  // namespace bramble::story
