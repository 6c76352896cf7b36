// The content of room 2: its hotspots' zoom views, room twins, free pickups and spots.
#include "rooms/content.h"

namespace sr::rooms {

RoomContent room2Content() { return {.room = 2}; }

}  // namespace sr::rooms
