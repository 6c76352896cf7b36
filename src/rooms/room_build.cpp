/*
 * Turns a room's table into a BuiltRoom whose per-hotspot vectors run in hotspot order, whatever
 * order the table lists them in. Unknown numbers are refused first, so the later search only has
 * to tell missing hotspots from repeated ones. Each zoom view and spot gets its symbol name before
 * prepareContent plans it.
 */
#include "rooms/room_build.h"

#include "engine/fault.h"
#include "state/my_var.h"

namespace sr::rooms {

using namespace content;

std::string roomPrefix(int room) { return "room" + std::to_string(room) + "."; }

BuiltRoom buildRoom(const RoomData& table, Context& ctx) {
  if (table.room < 1 || table.room > 7)
    fault<std::invalid_argument>("no room " + std::to_string(table.room));
  BuiltRoom b{.room = table.room};
  std::string prefix = roomPrefix(table.room);
  int n = hotspotCount(table.room);
  for (const HotspotData& given : table.hotspots) {
    if (given.number < 1 || given.number > n) {
      fault<std::invalid_argument>(prefix + " has no hotspot " + std::to_string(given.number));
    }
  }
  // Going by number rather than by table entry keeps entry k - 1 for hotspot k: a table listing 2
  // then 1 still yields areas for 1, then 2. The inner loop runs on after a match to catch a
  // repeat.
  for (int k = 1; k <= n; ++k) {
    const HotspotData* found = nullptr;
    for (const HotspotData& given : table.hotspots) {
      if (given.number != k) continue;
      if (found)
        fault<std::invalid_argument>(prefix + " gives hotspot " + std::to_string(k) + " twice");
      found = &given;
    }
    if (!found) fault<std::invalid_argument>(prefix + " gives no hotspot " + std::to_string(k));
    ZoomContent zoom = fromData(found->zoom);
    zoom.symbol = prefix + "m" + std::to_string(k) + ".zoom";
    b.areas.push_back(found->area);
    b.lastLooks.push_back(found->lastLook);
    b.glintsOnce.push_back(found->glintsOnce);
    b.zooms.push_back(prepareContent(std::move(zoom), ctx));
  }
  for (const RoomSpotData& spot : table.spots) {
    ZoomContent content = fromData(spot.content);
    content.symbol = prefix + std::string(spot.name);
    b.spots.push_back(prepareContent(std::move(content), ctx));
  }
  // Both are spans, so the result is usable only as long as the storage behind them lives.
  b.twins = table.twins;
  b.pickups = table.pickups;
  return b;
}

std::string freePickupSymbol(int room, const FreePickup& p) {
  return roomPrefix(room) + "free" + std::to_string(p.item);
}

}  // namespace sr::rooms
