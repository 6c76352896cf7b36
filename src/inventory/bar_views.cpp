#include "inventory/bar_views.h"

#include <string>

#include "inventory/bar_layout.h"
#include "inventory/inventory.h"
#include "state/state_list.h"

namespace sr::inventory {

BarState& barState(shell::Ads& shell) { return shell.part<BarState>(); }

int iconId(const View& icon) {
  const auto* item = icon.behaviour<ItemIcon>();
  return item ? item->id : 0;
}

View* strip(shell::Ads& shell) {
  View* bar = shell.view().child("pannals");
  return bar ? bar->child("content") : nullptr;
}

View* itemIcon(shell::Ads& shell, int id) {
  View* content = strip(shell);
  return content ? content->child("md" + std::to_string(id)) : nullptr;
}

bool isSelected(shell::Ads& shell, int id) {
  View* icon = itemIcon(shell, id);
  return icon && icon->currentFrame() == 2;
}

View* slotMarker(shell::Ads& shell, std::size_t slot) {
  View* content = strip(shell);
  return content ? content->child("nn" + std::to_string(slot)) : nullptr;
}

View* flyingItem(shell::Ads& shell) { return shell.view().child("called"); }

std::size_t heldCount(shell::Ads& shell) { return shell.state().array.size(); }

std::optional<std::size_t> slotOf(shell::Ads& shell, int id) {
  const StoreList& held = shell.state().array;
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (num(held, i) == id) return i;
  }
  return std::nullopt;
}

void showIconsNormal(shell::Ads& shell) {
  for (int id = 1; id <= MyVar::total; ++id) {
    if (View* icon = itemIcon(shell, id)) icon->gotoAndStop(1);
  }
}

void showMarkersNormal(shell::Ads& shell, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (View* marker = slotMarker(shell, i)) marker->gotoAndStop(1);
  }
}

void parkIcon(shell::Ads& shell, int id) {
  if (View* icon = itemIcon(shell, id)) icon->x = kParkedX;
}

void funloop(shell::Ads& shell) {
  const StoreList& held = shell.state().array;
  for (std::size_t i = 0; i < held.size(); ++i) {
    View* icon = itemIcon(shell, static_cast<int>(num(held, i)));
    View* marker = slotMarker(shell, i);
    if (!icon || !marker) continue;
    icon->y = marker->y;
    icon->x = marker->x;
  }
}

void loopFun(shell::Ads& shell) {
  if (heldCount(shell) > 0) funloop(shell);
  showMarkersNormal(shell, heldCount(shell));
}

void panMdFun(shell::Ads& shell) {
  showIconsNormal(shell);
  showMarkersNormal(shell, heldCount(shell));
}

}  // namespace sr::inventory
