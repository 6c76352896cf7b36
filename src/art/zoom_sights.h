#pragma once
// How each zoom view sees its room: the point of the room its pictures are centred on, the
// scale, and the point of the stage it is shown at. Every frame of a zoom view shows the room
// around its place but one, at most (a lock seen alone).
#include <span>
#include <string_view>

namespace sr::art {

struct ZoomSight {
  unsigned char room = 0, hotspot = 0;
  unsigned char bareFrame = 0;  // the frame whose picture shows no room; 0: none
  short atX = 0, atY = 0;       // the stage point the place is seen at
  float scale = 1;
  float placeX = 0, placeY = 0;  // the room point seen there
};

std::span<const ZoomSight> zoomSights();

// The sight of that frame of a zoom content ("room<R>.m<K>.zoom"), or null when the frame
// shows no room.
const ZoomSight* zoomSight(std::string_view symbol, int frame);

}  // namespace sr::art
