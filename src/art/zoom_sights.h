#pragma once
// How each zoom view sees its room: the point of the room its picture is centred on, the
// scale, and the point of the stage it is shown at, for the frames whose picture holds the
// room around the place (a lock seen alone holds none).
#include <span>
#include <string_view>

namespace sr::art {

struct ZoomSight {
  std::string_view symbol;  // the zoom content, "room<R>.m<K>.zoom"
  int from = 1, to = 0;     // its frames; `to` 0: every frame without a sight of its own
  double atX = 0, atY = 0;  // the stage point the place is seen at
  double scale = 1;
  double placeX = 0, placeY = 0;  // the room point at the middle of the sight
};

std::span<const ZoomSight> zoomSights();

// The sight of that frame of a zoom content, or null when the frame shows no room.
const ZoomSight* zoomSight(std::string_view symbol, int frame);

}  // namespace sr::art
