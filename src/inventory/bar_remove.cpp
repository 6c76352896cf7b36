// Items leaving the bar: consumed at a use spot, removed by a lock or a close-up, and the
// counted item's icon, which leaves when no piece is held.
#include <string>

#include "inventory/bar_layout.h"
#include "inventory/bar_views.h"
#include "inventory/inventory.h"
#include "state/state_list.h"

namespace sr::inventory {

void coomonremo(Bar& bar) {
  bar.sound().playSound("Button");
  View* selected = bar.anothermov.get();
  if (selected) selected->gotoAndStop(1);
  if (View* flyer = flyingItem(bar)) flyer->x = kParkedX;
  showMarkersNormal(bar, heldCount(bar));
  // Before any icon was tapped there is nothing to consume.
  if (selected) {
    eraseValue(bar.state().array, iconId(*selected));
    selected->x = kParkedX;
  }
  funloop(bar);
  panMdFun(bar);
}

void PanelSpliceFun(Bar& bar, int id) {
  parkIcon(bar, id);
  std::size_t before = heldCount(bar);
  eraseValue(bar.state().array, id);
  showIconsNormal(bar);
  showMarkersNormal(bar, before);
}

void PanelSpliceFun1(Bar& bar, int id) {
  parkIcon(bar, id);
  eraseValue(bar.state().array, id);
}

void BtextFun(Bar& bar) {
  const int count = bar.state().BlackCount;
  if (count <= 0) {
    parkIcon(bar, kCountedItem);
    std::size_t before = heldCount(bar);
    if (eraseValue(bar.state().array, kCountedItem)) {
      showMarkersNormal(bar, before);
      if (heldCount(bar) > 0) funloop(bar);
    }
  }
  View* icon = itemIcon(bar, kCountedItem);
  if (View* text = icon ? icon->child("gtxt") : nullptr) {
    text->visible = true;
    text->text = std::to_string(count);
  }
}

}  // namespace sr::inventory
