// The item icons' touch: selecting, deselecting, opening the inspection panel, and the
// end-of-game lock that makes them inert.
#include <memory>

#include "content/names.h"
#include "content/texts.h"
#include "inventory/bar_steps.h"
#include "inventory/bar_views.h"
#include "inventory/inventory.h"
#include "inventory/panel.h"
#include "state/state_list.h"

namespace sr::inventory {

namespace {

// An inspectable item opens the inspection panel at its page, while neither the panel nor the
// clue viewer is open. The panel's page p + 1 shows the item at index p of `InwArr`.
void openInspection(Bar& bar, int id) {
  View* panel = inspectionPanel(bar);
  if (!panel || !closeUpsOpenFromBar(bar.view())) return;
  for (std::size_t p = 1; p < MyVar::InwArr.size(); ++p) {
    if (num(MyVar::InwArr, p) != id) continue;
    int page = static_cast<int>(p) + 1;
    if (page <= panel->totalFrames()) panel->gotoAndStop(page);
    return;
  }
}

}  // namespace

void inventrys(Bar& bar) {
  for (int id = 1; id <= MyVar::total; ++id) {
    View* icon = itemIcon(bar, id);
    if (!icon) continue;
    icon->setBehaviour(std::make_unique<ItemIcon>(id));
    icon->on(TouchKind::Press, [&bar](View& tapped) { pannalscontentclicks(bar, tapped); });
  }
}

void pannalscontentclicks(Bar& bar, View& icon) {
  bar.sound().playSound("Button");
  bar.anothermov = icon.ref();
  icon.alpha = 1;
  const int id = iconId(icon);
  bar.saved().ans = id;
  auto slot = slotOf(bar, id);
  View* marker = slot ? slotMarker(bar, *slot) : nullptr;
  if (icon.currentFrame() == 2) {
    icon.gotoAndStop(1);
    if (marker) marker->gotoAndStop(1);
    showIconsNormal(bar);
  } else {
    showIconsNormal(bar);
    showMarkersNormal(bar, heldCount(bar));
    icon.gotoAndStop(2);
    if (marker) marker->gotoAndStop(2);
  }
  std::string_view name = content::itemName(id);
  bar.platform().announcer.announce(
      icon.currentFrame() == 2 ? content::texts().format("announce.selected", {{"name", name}})
                               : std::string(name));
  openInspection(bar, id);
}

void allremovedfuns(Bar& bar) {
  bar.clock().endPlay();
  for (int id = 1; id <= MyVar::total; ++id) {
    if (View* icon = itemIcon(bar, id)) icon->off(TouchKind::Press);
  }
}

}  // namespace sr::inventory
