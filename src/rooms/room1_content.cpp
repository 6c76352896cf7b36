// The content of room 1: its hotspots' zoom views, room twins, free pickups and spots.
#include "rooms/content.h"

namespace sr::rooms {

RoomContent room1Content() { return {.room = 1}; }

}  // namespace sr::rooms
