// A room from its table: the room frame, the manager with its hotspots and zoom views, the
// zoom contents, the room twins, free pickups and room-level spots.
#include <stdexcept>

#include "rooms/content_plan.h"
#include "rooms/hotspot_manager.h"
#include "rooms/looks.h"
#include "rooms/pickup_spot.h"
#include "rooms/room_frame.h"
#include "rooms/twins.h"

namespace sr::rooms {

namespace {

// A hotspot the table does not give: a plain spot in a grid, with an empty zoom view.
Box defaultArea(int k) {
  return {150.0 + 150.0 * ((k - 1) % 4), 110.0 + 160.0 * ((k - 1) / 4), 120, 100};
}

std::string prefixOf(int room) { return "room" + std::to_string(room) + "."; }

// The room's table with every hotspot present, in order, and every symbol named.
struct Built {
  int room = 0;
  std::vector<Box> areas;
  std::vector<std::optional<LastLook>> lastLooks;
  std::vector<std::shared_ptr<const Plan>> zooms;  // zoom view k: entry k - 1
  std::vector<std::shared_ptr<const Plan>> spots;
  std::vector<Twin> twins;
  std::vector<FreePickup> pickups;
};

Built build(RoomContent table) {
  if (table.room < 1 || table.room > 7)
    throw std::invalid_argument("no room " + std::to_string(table.room));
  Built b{.room = table.room};
  std::string prefix = prefixOf(table.room);
  int n = hotspotCount(table.room);
  for (int k = 1; k <= n; ++k) {
    Hotspot h{.number = k, .area = defaultArea(k)};
    for (const Hotspot& given : table.hotspots) {
      if (given.number == k) h = given;
    }
    if (h.zoom.symbol.empty()) h.zoom.symbol = prefix + "m" + std::to_string(k) + ".zoom";
    b.areas.push_back(h.area);
    b.lastLooks.push_back(h.lastLook);
    b.zooms.push_back(prepare(std::move(h.zoom)));
  }
  for (const Hotspot& given : table.hotspots) {
    if (given.number < 1 || given.number > n) {
      throw std::invalid_argument(prefix + " has no hotspot " + std::to_string(given.number));
    }
  }
  for (RoomSpot& spot : table.spots) {
    if (spot.content.symbol.empty()) spot.content.symbol = prefix + spot.name;
    b.spots.push_back(prepare(std::move(spot.content)));
  }
  b.twins = std::move(table.twins);
  b.pickups = std::move(table.pickups);
  return b;
}

std::string freePickupSymbol(int room, const FreePickup& p) {
  return prefixOf(room) + "free" + std::to_string(p.item);
}

}  // namespace

void registerRoom(Library& library, RoomContent table) {
  Built b = build(std::move(table));
  std::string prefix = prefixOf(b.room);
  ManagerLayout layout{.hotspots = b.areas, .lastLooks = b.lastLooks};
  for (const Twin& t : b.twins) layout.below.push_back(registerTwin(library, prefix + t.name, t));
  for (const auto& plan : b.spots) {
    registerPlanned(library, plan);
    std::string name = plan->content().symbol.substr(prefix.size());
    layout.above.push_back({name, plan->content().symbol, 1, 1, 0, 0});
  }
  for (const FreePickup& p : b.pickups) {
    std::string symbol = freePickupSymbol(b.room, p);
    library.add({.name = symbol, .construct = [p](View& v) {
                   setUpPickup(v, PickupSpot{.child = p.name, .item = p.item});
                 }});
    layout.above.push_back({p.name, symbol, 1, 1, p.x, p.y});
  }
  for (const auto& plan : b.zooms) {
    registerPlanned(library, plan);
    layout.zooms.push_back(plan->content().symbol);
  }
  registerManager(library, b.room, layout);
  registerRoomFrame(library, b.room);
}

void registerRoomSymbols(Library& library) {
  for (int room = 1; room <= 7; ++room) registerRoom(library, roomContent(room));
}

RoomContent roomContent(int room) {
  switch (room) {
    case 1:
      return room1Content();
    case 2:
      return room2Content();
    case 3:
      return room3Content();
    case 4:
      return room4Content();
    case 5:
      return room5Content();
    case 6:
      return room6Content();
    case 7:
      return room7Content();
    default:
      throw std::invalid_argument("no room " + std::to_string(room));
  }
}

std::vector<Look> contentLooks(const ZoomContent& content) {
  auto plan = prepare(content);
  std::vector<Look> looks;
  const ZoomContent& c = plan->content();
  looks.push_back(
      {.kind = Look::Kind::Content, .symbol = c.symbol, .label = c.symbol, .frames = c.frames});
  for (const Placement& p : c.children) {
    if (!hasOwnSymbol(c, p)) continue;
    ChildRole role{Role::Plain, p.name};
    if (auto it = plan->roles().find(p.name); it != plan->roles().end()) role = it->second;
    looks.push_back(
        {.symbol = p.symbol, .label = role.label, .role = role.role, .frames = role.frames});
  }
  return looks;
}

std::vector<Look> roomLooks(const RoomContent& table) {
  Built b = build(table);
  std::string prefix = prefixOf(b.room);
  std::vector<Look> looks{{.symbol = "room_back_btn", .label = "Back", .role = Role::Button}};
  auto add = [&looks](std::vector<Look> more) {
    looks.insert(looks.end(), more.begin(), more.end());
  };
  for (std::size_t i = 0; i < b.areas.size(); ++i) {
    int k = static_cast<int>(i) + 1;
    looks.push_back({.kind = Look::Kind::Hotspot,
                     .symbol = prefix + "d" + std::to_string(k),
                     .label = std::to_string(k),
                     .box = b.areas[i]});
    add(contentLooks(b.zooms[i]->content()));
  }
  for (const auto& plan : b.spots) {
    std::vector<Look> spot = contentLooks(plan->content());
    spot.front().kind = Look::Kind::Spot;  // drawn by its children only
    add(std::move(spot));
  }
  for (const Twin& t : b.twins) {
    std::string symbol = prefix + t.name;
    looks.push_back({.kind = Look::Kind::Twin,
                     .symbol = symbol,
                     .label = t.name,
                     .box = t.area,
                     .frames = twinFrames(t.form, t.mirrors.size())});
    for (const std::string& child : {t.between, t.child}) {
      if (child.empty()) continue;
      bool piece = t.item.field == Field::BlackArr;
      Role role = child != t.child ? Role::Plain : piece ? Role::Piece : Role::Pickup;
      std::string label = child != t.child ? child
                          : piece          ? "piece of item 3"
                                           : "item " + std::to_string(t.item.index);
      looks.push_back({.symbol = symbol + "." + child, .label = label, .role = role});
    }
  }
  for (const FreePickup& p : b.pickups) {
    looks.push_back({.symbol = freePickupSymbol(b.room, p),
                     .label = "item " + std::to_string(p.item),
                     .role = Role::Pickup});
  }
  return looks;
}

}  // namespace sr::rooms
