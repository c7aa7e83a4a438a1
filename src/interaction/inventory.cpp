#include "interaction/inventory.h"

#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/stage.h"
#include "interaction/actions.h"
#include "interaction/session.h"
#include "world/builder.h"

namespace bramble {

InventoryView ComputeInventory(Session& s)
{
    GameState& g = s.state;
    // The funnel sits in the oven only while someone watches it or it burns.
    if (g[Item::Funnel] == kGone && g.CurrentRoom != Index(Room::Sauna) && g.SaunaLit == 0)
        g[Item::Funnel] = kCarried;

    int carried = 0;
    for (int k = 0; k < kItemSlots; ++k)
        if (IsItem(k) && g.Progress[static_cast<std::size_t>(k)] == kCarried)
            ++carried;
    // Value 0 puts the column at the top of the area, 100 at its bottom.
    const double offset = (kSlotAreaHeight - kSlotHeight * carried) * (s.itemScroll / double(kItemScrollMax));

    InventoryView view;
    for (int k = 0; k < kItemSlots; ++k) {
        if (IsItem(k) && g.Progress[static_cast<std::size_t>(k)] == kCarried) {
            const int top = static_cast<int>(std::lround(offset + view.count * kSlotHeight));
            view.column[static_cast<std::size_t>(view.count++)] = {k, top};
        } else if (IsItem(k) && g.SelectedItem == k) {
            g.SelectedItem = -1;  // given away, used up or never had
        }
    }
    view.current = g.SelectedItem;
    return view;
}

void RefreshInventory(Session& s)
{
    const InventoryView view = ComputeInventory(s);
    s.stage.ShowInventory(view);
    if (view.current == -1)
        s.stage.SetPointer(Pointer{Pointer::Arrow});
    BuildWorld(s.state, s.random);
    // The funnel back from the oven shows at once on the Tinman's head. In
    // a scene, the scene's own end brings the room up to date.
    if (!s.sceneStart)
        ShowRoomChanges(s);
    s.stage.SetPointer(ActionPointer(s.state));
}

void SelectItem(Session& s, int index)
{
    if (index < 0 || index >= kItemSlots)
        return;
    if (index == Index(Item::GnomeCode))
        index = Index(Item::Cloak);  // no picture of its own stands in that slot
    s.state.SelectedItem = static_cast<std::int16_t>(index);
    RefreshInventory(s);
}

void StepSelectedItem(Session& s, int direction)
{
    const InventoryView view = ComputeInventory(s);
    if (view.count == 0)
        return;
    int at = -1;
    for (int n = 0; n < view.count; ++n)
        if (view.column[static_cast<std::size_t>(n)].item == view.current)
            at = n;
    if (at < 0)
        at = direction > 0 ? 0 : view.count - 1;
    else
        at = std::clamp(at + (direction > 0 ? 1 : -1), 0, view.count - 1);
    // The column follows: the item chosen shows in it, not only as the
    // current object's picture.
    s.itemScroll = ScrollToShow(s.itemScroll, view.count, at);
    SelectItem(s, view.column[static_cast<std::size_t>(at)].item);
}

int ScrollToShow(int value, int carried, int n)
{
    const int spare = kSlotAreaHeight - kSlotHeight * carried;
    if (spare >= 0 || n < 0 || n >= carried)
        return value;
    // The column's top stands at spare * value / 100 (spare < 0): item n
    // shows whole while that lies between -n slots and the area less n + 1.
    const double perValue = spare / double(kItemScrollMax);
    const int least = static_cast<int>(std::ceil((kSlotAreaHeight - (n + 1) * kSlotHeight) / perValue - 1e-9));
    const int most = static_cast<int>(std::floor(-n * kSlotHeight / perValue + 1e-9));
    return std::clamp(std::clamp(value, least, std::max(least, most)), 0, kItemScrollMax);
}

void ShowItem(Session& s, int index)
{
    const InventoryView view = ComputeInventory(s);
    for (int n = 0; n < view.count; ++n)
        if (view.column[static_cast<std::size_t>(n)].item == index) {
            if (const int value = ScrollToShow(s.itemScroll, view.count, n); value != s.itemScroll)
                ScrollInventory(s, value);
            return;
        }
}

int ScrollByItems(int value, int carried, int items)
{
    // The column travels this far (twips) from one end of the bar to the
    // other: down when it is shorter than the area, up when taller.
    const int travel = std::abs(kSlotAreaHeight - kSlotHeight * carried);
    if (travel == 0)
        return value;
    // Item k's edge stands at the area's top at k * perItem; the bar has
    // whole values only, so the nearest one stands for it, and a step goes
    // to the next edge that moves the bar at all.
    const double perItem = double(kItemScrollMax) * kSlotHeight / travel;
    const auto edge = [perItem](int k) { return static_cast<int>(std::lround(k * perItem)); };
    for (; items > 0; --items) {
        int k = static_cast<int>(std::floor(value / perItem)) + 1;
        while (edge(k) <= value)
            ++k;
        value = std::min(edge(k), kItemScrollMax);
    }
    for (; items < 0; ++items) {
        int k = static_cast<int>(std::ceil(value / perItem)) - 1;
        while (edge(k) >= value)
            --k;
        value = std::max(edge(k), 0);
    }
    return value;
}

void ScrollInventory(Session& s, int value)
{
    s.itemScroll = std::clamp(value, 0, kItemScrollMax);
    RefreshInventory(s);
}

}  // namespace bramble
