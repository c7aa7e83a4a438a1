#pragma once

#include <array>

#include "core/names.h"

namespace bramble {

struct Session;

// The inventory as the side bar shows it, worked out by the logic: the
// window only places the pictures.
constexpr int kSlotAreaHeight = 2055;  // the visible slot area, twips
constexpr int kSlotHeight = 720;       // one item picture, twips
constexpr int kItemScrollMax = 100;

struct InventoryView {
    struct Slot {
        int item = 0;
        int top = 0;  // twips from the top of the slot area
        bool operator==(const Slot&) const = default;
    };
    std::array<Slot, kItemSlots> column{};  // the carried items, in index order
    int count = 0;
    int current = -1;  // the item in the Current Object frame, -1 none
    bool operator==(const InventoryView&) const = default;
};

// Works the inventory out from the story flags and the scroll bar, as the
// refresh does: the funnel rule first, then the carried items in one gap-free
// column, dropping a current object that is no longer carried.
InventoryView ComputeInventory(Session& s);

// The refresh of the side bar (every 2.5 s, and after every slot click and
// scroll): the inventory, the world rebuilt without redrawing the room, and
// the pointer in step with the action.
void RefreshInventory(Session& s);

// A click on the slot of item `index`: it becomes the current object.
void SelectItem(Session& s, int index);

// Steps the current object to the next (+1) or the previous (-1) carried
// item, in the column's order; with none chosen, to the first or the last.
void StepSelectedItem(Session& s, int direction);

// The scroll bar moved to `value` (0..100).
void ScrollInventory(Session& s, int value);

// Where the scroll bar goes from `value` to show item `n` of a column of
// `carried` items whole, moving as little as it can: `value` itself when it
// shows already.
int ScrollToShow(int value, int carried, int n);

// Scrolls the column so that item `index` shows whole, if it is carried.
void ShowItem(Session& s, int index);

// Where the scroll bar goes from `value` to move a column of `carried` items
// by `items` whole items (down the column when positive): the next item's
// edge that a bar of 0..100 can reach, or the bar's end. The wheel and the
// bar's arrows move by it; the bar's own step of 1 is a pixel or two.
int ScrollByItems(int value, int carried, int items);

}  // namespace bramble
