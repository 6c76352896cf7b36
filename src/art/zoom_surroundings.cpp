#include "art/zoom_surroundings.h"

#include "art/art_kit.h"
#include "art/zoom_sights.h"
#include "content/content.h"
#include "engine/stage.h"
#include "rooms/twins.h"

namespace sr::art {

namespace {

// The furniture beside the place: every twin of the room but the place's own, whose look the
// close-up draws itself. The zoom content lies in its slot `m<k>`, the slot in the room.
void drawNeighbours(Canvas& c, const View& content, const ZoomSight& sight) {
  const View* slot = content.parent();
  const View* room = slot ? slot->parent() : nullptr;
  if (!room) return;
  const std::string_view k = std::string_view(slot->name()).substr(1);
  const content::Box a = content::kRoomArea;
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.w, a.h);
  c.clip();
  c.translate(ZoomSight::kAtX, ZoomSight::kAtY);
  c.scale(sight.scale(), sight.scale());
  c.translate(-sight.placeX(), -sight.placeY());
  const GlintsOff quiet;
  for (const auto& child : room->children()) {
    const bool own = std::string_view(child->name()).substr(1) == k;
    if (!own && rooms::isTwin(*child)) renderView(*child, c);
  }
  c.restore();
}

// The close-up's shade towards its edges and its frame.
void drawFrame(Canvas& c) {
  const content::Box a = content::kRoomArea;
  const Color clear{kOutline.r, kOutline.g, kOutline.b, 0};
  const Color shade{kOutline.r, kOutline.g, kOutline.b, 0.6f};
  c.beginPath();
  c.rect(a.x, a.y, a.w, a.h);
  c.fillRadial(a.x + a.w / 2, a.y + a.h / 2, 430, {{0.55, clear}, {1, shade}});
  c.roundRect(a.x + 8, a.y + 8, a.w - 16, a.h - 16, 14);
  c.stroke(kOutline, 2.5);
}

}  // namespace

const ZoomSight* zoomSight(std::string_view symbol, int frame) {
  // "room<R>.m<K>.zoom": seven rooms of at most seven hotspots, one digit each.
  if (symbol.size() < 8) return nullptr;
  const int room = symbol[4] - '0', hotspot = symbol[7] - '0';
  for (const ZoomSight& s : zoomSights()) {
    if (s.room == room && s.hotspot == hotspot) return s.bareFrame == frame ? nullptr : &s;
  }
  return nullptr;
}

void drawSurroundings(Canvas& c, const View& content) {
  const ZoomSight* sight = zoomSight(content.symbol().name, content.currentFrame());
  if (!sight) return;
  drawNeighbours(c, content, *sight);
  drawFrame(c);
}

}  // namespace sr::art
