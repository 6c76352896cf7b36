/*
 * Looks up the bar's views by name on each call and keeps no pointers, so a newly attached shell
 * needs no refresh here. The held list in the run's state sets the slot order, and a change to it
 * moves no icon until funloop runs. Whether an icon is selected is read from its current frame, 2
 * meaning selected.
 */
#include "inventory/bar_views.h"

#include <string>

#include "inventory/bar_layout.h"
#include "inventory/inventory.h"
#include "state/state_list.h"

namespace sr::inventory {

int iconId(const View& icon) {
  const auto* item = icon.behaviour<ItemIcon>();
  return item ? item->id : 0;
}

View* strip(Bar& bar) {
  View* pannals = bar.view().child("pannals");
  return pannals ? pannals->child("content") : nullptr;
}

View* itemIcon(Bar& bar, int id) {
  View* content = strip(bar);
  return content ? content->child("md" + std::to_string(id)) : nullptr;
}

bool isSelected(Bar& bar, int id) {
  View* icon = itemIcon(bar, id);
  return icon && icon->currentFrame() == 2;
}

View* slotMarker(Bar& bar, std::size_t slot) {
  View* content = strip(bar);
  return content ? content->child("nn" + std::to_string(slot)) : nullptr;
}

View* flyingItem(Bar& bar) { return bar.view().child("called"); }

std::size_t heldCount(Bar& bar) { return bar.state().array.size(); }

std::optional<std::size_t> slotOf(Bar& bar, int id) {
  const StoreList& held = bar.state().array;
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (num(held, i) == id) return i;
  }
  return std::nullopt;
}

void showIconsNormal(Bar& bar) {
  for (int id = 1; id <= MyVar::total; ++id) {
    if (View* icon = itemIcon(bar, id)) icon->gotoAndStop(1);
  }
}

// After a removal, pass the count from before it: with three items held and one erased, a count of
// 3 also resets marker 2, whose slot is now empty.
void showMarkersNormal(Bar& bar, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (View* marker = slotMarker(bar, i)) marker->gotoAndStop(1);
  }
}

void parkIcon(Bar& bar, int id) {
  if (View* icon = itemIcon(bar, id)) icon->x = kParkedX;
}

// Icons whose id has left the list are not touched, so the code that removes an item must also
// park its icon.
void funloop(Bar& bar) {
  const StoreList& held = bar.state().array;
  for (std::size_t i = 0; i < held.size(); ++i) {
    View* icon = itemIcon(bar, static_cast<int>(num(held, i)));
    View* marker = slotMarker(bar, i);
    if (!icon || !marker) continue;
    icon->y = marker->y;
    icon->x = marker->x;
  }
}

void loopFun(Bar& bar) {
  if (heldCount(bar) > 0) funloop(bar);
  showMarkersNormal(bar, heldCount(bar));
}

void panMdFun(Bar& bar) {
  showIconsNormal(bar);
  showMarkersNormal(bar, heldCount(bar));
}

}  // namespace sr::inventory
