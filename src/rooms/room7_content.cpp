// The content of room 7: its hotspots' zoom views, room twins, free pickups and spots.
#include "rooms/content.h"

namespace sr::rooms {

RoomContent room7Content() { return {.room = 7}; }

}  // namespace sr::rooms
