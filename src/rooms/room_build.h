#pragma once
// A room's table made whole, for registering the room and for drawing it: every hotspot
// present in order, every symbol named and every content planned.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/shared.h"
#include "rooms/blocks.h"
#include "rooms/tables.h"

namespace sr::rooms {

struct BuiltRoom {
  int room = 0;
  std::vector<content::Box> areas;                          // where hotspot k lies: entry k - 1
  std::vector<std::optional<content::LastLook>> lastLooks;  // hotspot k's last look: entry k - 1
  std::vector<content::Recs> glintsOnce;                    // when hotspot k glints: entry k - 1
  std::vector<Shared<const content::Plan>> zooms;           // zoom view k: entry k - 1
  std::vector<Shared<const content::Plan>> spots;
  std::span<const content::Twin> twins;  // the table's own
  std::span<const content::FreePickup> pickups;
};

// The table gives each hotspot of its room exactly once; a hotspot left out or given twice, a room
// outside 1..7, or a hotspot the room does not have, is an error of the table.
BuiltRoom buildRoom(const content::RoomData& table, Context& ctx);

// The start of every symbol name of a room: "room<r>.".
std::string roomPrefix(int room);
// The symbol of a free pickup of a room.
std::string freePickupSymbol(int room, const content::FreePickup& p);

}  // namespace sr::rooms
