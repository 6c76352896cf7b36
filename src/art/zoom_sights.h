#pragma once
// How each zoom view sees its room: the point of the room its pictures are centred on and
// their scale. Each shows that point at the stage point (440, 250). Every frame of a zoom view
// shows the room around its place but one, at most (a lock seen alone).
#include <span>
#include <string_view>

namespace sr::art {

struct ZoomSight {
  static constexpr double kAtX = 440, kAtY = 250;  // the stage point the place is seen at
  unsigned char room = 0, hotspot = 0;
  unsigned char bareFrame = 0;       // the frame whose picture shows no room; 0: none
  short scale100 = 100;              // the scale, in hundredths
  short placeX10 = 0, placeY10 = 0;  // the room point seen there, in tenths of a unit

  double scale() const { return scale100 / 100.0; }
  double placeX() const { return placeX10 / 10.0; }
  double placeY() const { return placeY10 / 10.0; }
};

std::span<const ZoomSight> zoomSights();

// The sight of that frame of a zoom content ("room<R>.m<K>.zoom"), or null when the frame
// shows no room.
const ZoomSight* zoomSight(std::string_view symbol, int frame);

}  // namespace sr::art
