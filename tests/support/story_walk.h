#pragma once

#include <QSet>
#include <deque>
#include <functional>

#include "interaction/actions.h"
#include "interaction/inventory.h"
#include "interaction/movement.h"
#include "support/story_game.h"
#include "world/builder.h"
#include "world/catalogue.h"

namespace bramble {

// The story bytes that make one place in the game different from another:
// every field of the story's state but those that change nothing the
// story does. The gnome code itself is left out: any code is as good as
// another, and the presses tried are always the right ones for the code at
// hand.
inline QByteArray PlaceOf(const StoryState& s)
{
    static const QStringList same = {QStringLiteral("PlayerGender"), QStringLiteral("SelectedItem"),
                                     QStringLiteral("CurrentAction"), QStringLiteral("NestStage"),
                                     QStringLiteral("GnomeCode")};
    QByteArray key;
    for (const StateField& f : kStateFields)
        if (!same.contains(QLatin1String(f.word)))
            for (int i = 0; i < f.size; ++i)
                key += char(f.get(s, i));
    return key;
}

// Every state a game can reach, by any order of steps. From a new game:
// every exit, every Take and Interact on every prop and every carried object
// used on every prop, each with the inventory's refresh after it, until
// nothing new comes; the garden gnomes are pressed in the order of the code
// only. `state` sees each state once and says whether to go on from it;
// `step` sees the game right after each click, before the refresh.
inline void ExploreStory(const std::function<bool(const StoryState&)>& state,
                         const std::function<void(const StoryState& from, const QString& click, Game& after)>& step = {})
{
    Game start;
    start.state.CurrentPart = kPartOne;
    std::deque<StoryState> todo{start.state};
    QSet<QByteArray> seen{PlaceOf(start.state)};
    while (!todo.empty()) {
        const StoryState here = todo.front();
        todo.pop_front();
        if (!state(here))
            continue;

        // The room drawn once, as the player finds it; each step starts from
        // a copy of that.
        Game look;
        static_cast<StoryState&>(look.state) = here;
        look.state.SelectedItem = -1;
        look.state.CurrentAction = kNoAction;
        LoadRoom(look.s, here.CurrentRoom);
        const RoomView room = look.s.shown;
        auto tryStep = [&](const QString& click, const std::function<void(Game&)>& act) {
            Game g;
            g.state = look.state;
            g.random = look.random;
            g.s.shown = look.s.shown;
            g.s.shownLook = look.s.shownLook;
            act(g);
            if (step)
                step(here, click, g);
            RefreshInventory(g.s);
            if (!seen.contains(PlaceOf(g.state))) {
                seen.insert(PlaceOf(g.state));
                todo.push_back(g.state);
            }
        };
        for (int arrow = 0; arrow < 4; ++arrow)
            tryStep(QStringLiteral("exit %1").arg(arrow), [arrow](Game& g) { TakeExit(g.s, arrow); });
        for (int n = 0; n < room.propCount; ++n) {
            const int kind = room.kindOf(n);
            const QString what = KindLabel(kind);
            const int digit = kind - Index(Kind::GnomeRed) + 1;
            const bool gnome = digit >= 1 && digit <= 6;
            const bool rightPress = here.GnomeCode.size() == 6 && here.GnomeEntry.size() < 6 &&
                                    here.GnomeCode.startsWith(here.GnomeEntry) &&
                                    here.GnomeCode.at(here.GnomeEntry.size()).digitValue() == digit;
            tryStep(QStringLiteral("take ") + what, [n](Game& g) {
                ChooseAction(g.s, 1);
                ClickProp(g.s, n);
            });
            if (!gnome || here[Item::GnomeCode] != kCodeTold || rightPress)
                tryStep(QStringLiteral("interact ") + what, [n](Game& g) {
                    ChooseAction(g.s, 2);
                    ClickProp(g.s, n);
                });
            for (int k = 0; k < 16; ++k)
                if (IsItem(k) && here.Progress[static_cast<std::size_t>(k)] == kCarried)
                    tryStep(QStringLiteral("use %1 on ").arg(QLatin1String(kItemNames[k])) + what, [n, k](Game& g) {
                        SelectItem(g.s, k);
                        ChooseUse(g.s);
                        ClickProp(g.s, n);
                    });
        }
    }
}

// The room as LoadRoom would work it out now, leaving the game as it is.
inline RoomView RoomNow(const Game& g)
{
    GameState state = g.state;
    Random random = g.random;
    state.Props.clear();
    BuildRoom(state, random, state.CurrentRoom);  // as BuildWorld builds it, the rest unseen
    return ComputeRoomView(state, state.CurrentRoom);
}

// How a room shown differs from another, in words; empty when they look
// the same. A prop drawn on a random cell may stand anywhere in either.
inline QString RoomDifference(const RoomView& shown, const RoomView& now)
{
    if (shown.room != now.room)
        return QStringLiteral("room %1 shown, %2 now").arg(shown.room).arg(now.room);
    if (shown.halves != now.halves)
        return QStringLiteral("the floor differs");
    if (shown.arrows != now.arrows)
        return QStringLiteral("the ways out differ");
    QSet<int> randomKinds;
    if (const RoomData* data = WorldCatalogue().room(now.room))
        for (const PropLine& p : data->props)
            if (p.random)
                randomKinds.insert(p.kind);
    auto props = [&](const RoomView& v) {
        QStringList out;
        for (int n = 0; n < v.propCount; ++n)
            out << QStringLiteral("%1 (%2)@%3")
                       .arg(KindLabel(v.kindOf(n)))
                       .arg(v.kindOf(n))
                       .arg(randomKinds.contains(v.kindOf(n)) ? -1 : v.propCell[static_cast<std::size_t>(n)]);
        out.sort();
        return out.join(QLatin1Char(' '));
    };
    if (props(shown) != props(now))
        return QStringLiteral("props shown: %1; now: %2").arg(props(shown), props(now));
    return QString();
}

}  // namespace bramble
