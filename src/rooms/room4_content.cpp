// The content of room 4: its hotspots' zoom views, room twins, free pickups and spots.
#include "rooms/content.h"

namespace sr::rooms {

RoomContent room4Content() { return {.room = 4}; }

}  // namespace sr::rooms
