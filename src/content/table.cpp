// Turns the constant tables into the content format's types.
#include "content/table.h"

#include <string>

namespace sr::content {

// The symbol stays empty for whoever registers the content to name. Blocks are copied, but their
// names remain views of the table's literals.
ZoomContent fromData(const ZoomData& z) {
  ZoomContent c{.frames = z.frames, .blocks = {z.blocks.begin(), z.blocks.end()}};
  // A label listed twice keeps its last frame.
  for (const LabelData& l : z.labels) c.labels[std::string(l.name)] = l.frame;
  // Appending keeps the table's order, which is the stacking order.
  for (const PlacementData& p : z.children) c.children.push_back(fromData(p));
  return c;
}

RoomContent fromData(const RoomData& r) {
  RoomContent c{.room = r.room,
                .twins = {r.twins.begin(), r.twins.end()},
                .pickups = {r.pickups.begin(), r.pickups.end()}};
  for (const HotspotData& h : r.hotspots) {
    c.hotspots.push_back({.number = h.number,
                          .area = h.area,
                          .zoom = h.zoom ? fromData(*h.zoom) : ZoomContent{},
                          .lastLook = h.lastLook});
  }
  for (const RoomSpotData& s : r.spots) {
    // Unlike a hotspot's zoom, the content is read without a null test, so a spot's entry must
    // name one.
    c.spots.push_back({.name = std::string(s.name), .content = fromData(*s.content)});
  }
  return c;
}

}  // namespace sr::content
