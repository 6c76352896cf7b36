// Items leaving the bar: consumed at a use spot, removed by a lock or a close-up, and the
// counted item's icon, which leaves when no piece is held.
#include <string>

#include "inventory/bar_layout.h"
#include "inventory/bar_views.h"
#include "inventory/inventory.h"
#include "state/state_list.h"

namespace sr::inventory {

void coomonremo(shell::Ads& shell) {
  shell.sound().playSound("Button");
  View* selected = barState(shell).anothermov.get();
  if (selected) selected->gotoAndStop(1);
  if (View* flyer = flyingItem(shell)) flyer->x = kParkedX;
  showMarkersNormal(shell, heldCount(shell));
  // Before any icon was tapped there is nothing to consume.
  if (selected) {
    eraseValue(shell.state().array, iconId(*selected));
    selected->x = kParkedX;
  }
  funloop(shell);
  panMdFun(shell);
}

void PanelSpliceFun(shell::Ads& shell, int id) {
  parkIcon(shell, id);
  std::size_t before = heldCount(shell);
  eraseValue(shell.state().array, id);
  showIconsNormal(shell);
  showMarkersNormal(shell, before);
}

void PanelSpliceFun1(shell::Ads& shell, int id) {
  parkIcon(shell, id);
  eraseValue(shell.state().array, id);
}

void BtextFun(shell::Ads& shell) {
  const int count = shell.state().BlackCount;
  if (count <= 0) {
    parkIcon(shell, kCountedItem);
    std::size_t before = heldCount(shell);
    if (eraseValue(shell.state().array, kCountedItem)) {
      showMarkersNormal(shell, before);
      if (heldCount(shell) > 0) funloop(shell);
    }
  }
  View* icon = itemIcon(shell, kCountedItem);
  if (View* text = icon ? icon->child("gtxt") : nullptr) {
    text->visible = true;
    text->text = std::to_string(count);
  }
}

}  // namespace sr::inventory
