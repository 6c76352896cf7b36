/*
 * Indexes, once at construction, which items each child of a container takes, by scanning the
 * content blocks. Zoom views, room pictures and close-ups share one map, told apart by which key
 * fields are zero. Item lookups then read only that map, while lock answers come straight from the
 * lock tables.
 */
#include "use_table.h"

#include <span>
#include <tuple>
#include <variant>

#include "content/closeups.h"
#include "content/rooms.h"
#include "inventory/inventory.h"
#include "rooms/dial_lock.h"
#include "rooms/tables.h"

namespace sr::solve {

namespace {

using ChildUses = std::map<std::string, std::vector<int>>;

// The items each child of a content takes: its use spots' items, the counted item's holder.
ChildUses usesOf(std::span<const content::Block> blocks) {
  ChildUses uses;
  for (const content::Block& block : blocks) {
    if (const auto* use = std::get_if<content::UseSpot>(&block)) {
      // Several blocks may name one child; their items add up in block order.
      uses[std::string(use->child)].push_back(use->item);
    } else if (const auto* holder = std::get_if<content::Holder>(&block)) {
      uses[std::string(holder->child)].push_back(kCountedItem);
    }
  }
  return uses;
}

}  // namespace

bool Container::operator<(const Container& o) const {
  return std::tie(room, hotspot, item) < std::tie(o.room, o.hotspot, o.item);
}

UseTable::UseTable() {
  for (int room = 1; room <= kRoomCount; ++room) {
    const content::RoomData& table = content::roomContent(room);
    for (const content::HotspotData& h : table.hotspots) {
      uses_[{room, h.number, 0}] = usesOf(content::blocksOf(h.zoom));
    }
    ChildUses& picture = uses_[{room, 0, 0}];
    for (const content::RoomSpotData& spot : table.spots) {
      for (auto& [child, items] : usesOf(content::blocksOf(spot.content))) {
        // Keyed as "spot/child", the form the solver gives a target nested one level below the
        // container.
        picture[std::string(spot.name) + "/" + child] = items;
      }
    }
  }
  for (const content::Closeup& c : content::closeupTables()) {
    // A close-up belongs to no room, so lookups must pass zero for room and hotspot.
    uses_[{0, 0, c.item}] = usesOf(content::blocksOf(c.zoom));
  }
}

std::vector<int> UseTable::itemsFor(const Container& where, const std::string& child) const {
  auto c = uses_.find(where);
  // An unknown container, like an unknown child below, yields an empty list.
  if (c == uses_.end()) return {};
  auto items = c->second.find(child);
  return items == c->second.end() ? std::vector<int>{} : items->second;
}

std::optional<std::vector<int>> UseTable::lockAnswers(int room, int hotspot) const {
  const rooms::LockParams* lock = rooms::lockAt(room, hotspot);
  if (!lock) return std::nullopt;
  return lock->answers;
}

}  // namespace sr::solve
