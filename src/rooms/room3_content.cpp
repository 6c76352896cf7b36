// The content of room 3: its hotspots' zoom views, room twins, free pickups and spots.
#include "rooms/content.h"

namespace sr::rooms {

RoomContent room3Content() { return {.room = 3}; }

}  // namespace sr::rooms
