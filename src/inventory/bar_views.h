#pragma once
// The bar's views and run-time state as the operations reach them, and the small steps the
// operations share.
#include <cstddef>
#include <optional>

#include "engine/symbol.h"
#include "engine/view.h"
#include "inventory/bar.h"

namespace sr::inventory {

// The item id an icon carries, given by `inventrys`.
struct ItemIcon final : Behaviour {
  explicit ItemIcon(int itemId) : id(itemId) {}
  int id;
};
// The id of an icon; 0 before `inventrys` has given it one.
int iconId(const View& icon);

// The strip, a slot marker `nn<slot>` and the flying item; null while not on screen.
View* strip(Bar& bar);
View* slotMarker(Bar& bar, std::size_t slot);
View* flyingItem(Bar& bar);

// Number of items held, and the slot that holds item `id`.
std::size_t heldCount(Bar& bar);
std::optional<std::size_t> slotOf(Bar& bar, int id);

// Every icon shows its normal look.
void showIconsNormal(Bar& bar);
// Markers 0 to count-1 show their normal look.
void showMarkersNormal(Bar& bar, std::size_t count);
// Icon `md<id>` leaves the bar's sight.
void parkIcon(Bar& bar, int id);

}  // namespace sr::inventory
