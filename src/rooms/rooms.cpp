// A room from its table: the room frame, the manager with its hotspots and zoom views, the
// zoom contents, the room twins, free pickups and room-level spots.
#include "content/rooms.h"
#include "rooms/blocks.h"
#include "rooms/hotspot_manager.h"
#include "rooms/pickup_spot.h"
#include "rooms/room_build.h"
#include "rooms/room_frame.h"
#include "rooms/twins.h"

namespace sr::rooms {

using namespace content;

// The parts are registered first because the loops fill `layout`, which registerManager then takes
// whole. The registered handlers keep a reference to `ctx`, so it must outlive them.
void registerRoom(Library& library, const RoomData& table, Context& ctx) {
  BuiltRoom b = buildRoom(table, ctx);
  std::string prefix = roomPrefix(b.room);
  ManagerLayout layout{.hotspots = b.areas, .lastLooks = b.lastLooks, .glintsOnce = b.glintsOnce};
  for (const Twin& t : b.twins)
    layout.below.push_back(registerTwin(library, prefix + std::string(t.name), t, ctx));
  for (const auto& plan : b.spots) {
    registerPlanned(library, plan);
    // Cutting the prefix gives the child name: "room7.spot36" becomes "spot36". The spot sits at
    // 0, 0 because its own children already carry room picture coordinates.
    std::string name = plan->content().symbol.substr(prefix.size());
    layout.above.push_back({name, plan->content().symbol, 1, 1, 0, 0});
  }
  for (const FreePickup& p : b.pickups) {
    std::string symbol = freePickupSymbol(b.room, p);
    // `p` is captured by value, since the handler can run after this loop and `b` are gone.
    library.add({.name = symbol, .construct = [p, &ctx](View& v) {
                   setUpPickup(v, PickupSpot{.child = p.name, .item = p.item}, ctx);
                 }});
    layout.above.push_back({std::string(p.name), symbol, 1, 1, p.x, p.y});
  }
  for (const auto& plan : b.zooms) {
    registerPlanned(library, plan);
    // The order matters: b.zooms runs in hotspot order, so entry k - 1 is the zoom view of hotspot
    // k.
    layout.zooms.push_back(plan->content().symbol);
  }
  registerManager(library, b.room, layout, ctx);
  registerRoomFrame(library, b.room, ctx);
}

void registerRoomSymbols(Library& library, Context& ctx) {
  for (int room = 1; room <= kRoomCount; ++room) registerRoom(library, roomContent(room), ctx);
}

}  // namespace sr::rooms
