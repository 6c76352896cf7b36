// The placeholder looks of the rooms' symbols, from their tables.
#include "rooms/looks.h"

#include "rooms/room_build.h"
#include "rooms/twins.h"

namespace sr::rooms {

using namespace content;

namespace {

// The looks need only the roles and placements of a plan: its handlers never run, so they are
// planned for a context that no shell is attached to.
struct Detached {
  // Declared before `ctx`, which is built from it: members are initialised in declaration order.
  inventory::Bar bar;
  Context ctx{bar};
};

}  // namespace

// Plans the content only to learn which role its blocks give each child. The content's own look
// always comes first, which `roomLooks` relies on.
std::vector<Look> contentLooks(const ZoomContent& content) {
  // Declared before the plan so that it is destroyed after it: the planned handlers hold
  // references to this context.
  Detached detached;
  auto plan = prepareContent(content, detached.ctx);
  std::vector<Look> looks;
  const ZoomContent& c = plan->content();
  looks.push_back(
      {.kind = Look::Kind::Content, .symbol = c.symbol, .label = c.symbol, .frames = c.frames});
  for (const Placement& p : c.children) {
    if (!hasOwnSymbol(c, p)) continue;
    // A child that no block claims stays plain and is labelled with its name. `pt1` of room 4's
    // hotspot 4 is claimed by its `PickupSpot` and becomes a pickup labelled "item 24".
    ChildRole role{Role::Plain, p.name};
    if (auto it = plan->roles().find(p.name); it != plan->roles().end()) role = it->second;
    looks.push_back(
        {.symbol = p.symbol, .label = role.label, .role = role.role, .frames = role.frames});
  }
  return looks;
}

std::vector<Look> roomLooks(const RoomData& table) {
  Detached detached;
  // Building the room fills in its plans; `contentLooks` then plans each content again with a
  // detached context of its own.
  BuiltRoom b = buildRoom(table, detached.ctx);
  std::string prefix = roomPrefix(b.room);
  std::vector<Look> looks{
      {.symbol = "room_back_btn", .label = "button.back", .role = Role::Button}};
  auto add = [&looks](std::vector<Look> more) {
    looks.insert(looks.end(), more.begin(), more.end());
  };
  // Areas and zooms run in parallel: entry 0 of both belongs to hotspot 1, hence `d1`.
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
    // The front entry is the content's own look, so the list is never empty here; the children
    // keep their kind.
    spot.front().kind = Look::Kind::Spot;  // drawn by its children only
    add(std::move(spot));
  }
  for (const Twin& t : b.twins) {
    std::string symbol = prefix + std::string(t.name);
    looks.push_back({.kind = Look::Kind::Twin,
                     .symbol = symbol,
                     .label = std::string(t.name),
                     .box = t.area,
                     .frames = twinFrames(t.form, t.mirrors.size())});
    // A twin may hold two views, either of which may be absent. Room 4's `t1` names neither and
    // adds just its own look, while `t2` adds `t2.pt1` labelled "item 23".
    for (std::string_view child : {t.between, t.child}) {
      if (child.empty()) continue;
      bool piece = t.item.field == Field::BlackArr;
      // The view in `between` is plain whatever the item; the twin's `child` is a piece when its
      // record lies in `BlackArr`, otherwise a pickup.
      Role role = child != t.child ? Role::Plain : piece ? Role::Piece : Role::Pickup;
      std::string label = child != t.child ? std::string(child)
                          : piece          ? "piece of item 3"
                                           : "item " + std::to_string(t.item.index);
      looks.push_back({.symbol = symbol + "." + std::string(child), .label = label, .role = role});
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
