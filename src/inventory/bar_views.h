#pragma once
// The bar's views and run-time state as the operations reach them, and the small steps the
// operations share.
#include <cstddef>
#include <optional>

#include "platform/symbol.h"
#include "platform/view.h"
#include "shell/ads.h"

namespace sr::inventory {

// The bar's run-time state on the shell.
struct BarState final : Behaviour {
  ViewRef anothermov;  // the icon tapped most recently
};
BarState& barState(shell::Ads& shell);

// The item id an icon carries, given by `inventrys`.
struct ItemIcon final : Behaviour {
  explicit ItemIcon(int itemId) : id(itemId) {}
  int id;
};
// The id of an icon; 0 before `inventrys` has given it one.
int iconId(const View& icon);

// The strip, a slot marker `nn<slot>` and the flying item; null while not on screen.
View* strip(shell::Ads& shell);
View* slotMarker(shell::Ads& shell, std::size_t slot);
View* flyingItem(shell::Ads& shell);

// Number of items held, and the slot that holds item `id`.
std::size_t heldCount(shell::Ads& shell);
std::optional<std::size_t> slotOf(shell::Ads& shell, int id);

// Every icon shows its normal look.
void showIconsNormal(shell::Ads& shell);
// Markers 0 to count-1 show their normal look.
void showMarkersNormal(shell::Ads& shell, std::size_t count);
// Icon `md<id>` leaves the bar's sight.
void parkIcon(shell::Ads& shell, int id);

}  // namespace sr::inventory
