/*
 * Works out from the content tables whether an item has left the bar for good. One pass over the
 * rooms' hotspots and spots, the closeups and the dial locks gathers, for each item, lists of
 * records. An item is used up once every record of at least one of its lists is done in the given
 * state.
 */
#include "rooms/used_up.h"

#include <map>
#include <span>
#include <variant>
#include <vector>

#include "content/closeups.h"
#include "content/rooms.h"
#include "rooms/dial_lock.h"
#include "rooms/records.h"
#include "rooms/tables.h"

namespace sr::rooms {

using namespace content;

namespace {

// For each item, the ways it leaves the bar: each the records that are all done once it has.
using Ways = std::map<int, std::vector<std::vector<Rec>>>;

void addWays(std::span<const Block> blocks, Ways& ways) {
  for (const Block& block : blocks) {
    if (const auto* use = std::get_if<UseSpot>(&block)) {
      // A shared item goes only when its other spots are done too: with two records in sharedWith,
      // this way holds three.
      std::vector<Rec> done(use->sharedWith.begin(), use->sharedWith.end());
      done.push_back(recordOf(*use));
      ways[use->item].push_back(done);
    } else if (const auto* pickup = std::get_if<PickupSpot>(&block); pickup && pickup->inspected) {
      ways[pickup->inspected].push_back({obj(pickup->item)});
    }
  }
}

const Ways& ways() {
  // Built on the first call and then kept, as nothing in it depends on the player's state.
  static const Ways all = [] {
    Ways w;
    for (int room = 1; room <= kRoomCount; ++room) {
      const RoomData& table = roomContent(room);
      for (const HotspotData& h : table.hotspots) addWays(blocksOf(h.zoom), w);
      for (const RoomSpotData& spot : table.spots) addWays(blocksOf(spot.content), w);
    }
    for (const Closeup& c : closeupTables()) addWays(blocksOf(c.zoom), w);
    for (const LockParams& lock : allLocks()) {
      for (int item : lock.removes) w[item].push_back({puzzle(lock.lock)});
    }
    return w;
  }();
  return all;
}

}  // namespace

bool usedUp(const MyVar& state, int item) {
  auto found = ways().find(item);
  // An item that no table consumes has no entry and so is never used up.
  if (found == ways().end()) return false;
  for (const std::vector<Rec>& way : found->second) {
    if (allDone(state, way)) return true;
  }
  return false;
}

}  // namespace sr::rooms
