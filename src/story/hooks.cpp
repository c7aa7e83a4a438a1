// The pieces of the story that are logic rather than lines: the garden
// gnomes' code, drawn, pressed and checked. The scripts call them by their
// words (`hook press-gnome 3`); each says whether the scene goes on.

#include "core/clock.h"
#include "core/random.h"
#include "interaction/session.h"
#include "story/scene_player.h"
#include "story/story.h"

namespace bramble {

namespace {

bool pressGnome(Session& s, int digit)
{
    GameState& g = s.state;
    if (g[Item::GnomeCode] != kCodeTold)
        return true;
    g.GnomeEntry += QChar(u'0' + digit);  // nothing is said: the gnomes just listen
    return false;
}

bool drawGnomeCode(Session& s, int)
{
    GameState& g = s.state;
    if (g[Item::GnomeCode] != kCodeTold) {
        g.GnomeCode = DrawGnomeCode(s.random, s.clock);
        g[Item::GnomeCode] = kCodeTold;
    }
    return true;
}

bool gnomeCodeEntered(Session& s, int)
{
    GameState& g = s.state;
    if (g.GnomeEntry.size() > 6)
        g.GnomeEntry = g.GnomeEntry.right(6);  // only the last six presses count
    if (g.GnomeEntry != g.GnomeCode || g[Item::GnomeCode] != kCodeTold)
        return false;
    g[Item::GnomeCode] = kCodeSolved;
    g.GnomeEntry.clear();
    return true;
}

}  // namespace

const std::vector<StoryHook>& StoryHooks()
{
    static const std::vector<StoryHook> hooks = {
        {"press-gnome", true, pressGnome},
        {"draw-gnome-code", false, drawGnomeCode},
        {"gnome-code-entered", false, gnomeCodeEntered},
    };
    return hooks;
}

}  // namespace bramble
