// The content of room 5: its hotspots' zoom views, room twins, free pickups and spots.
#include "rooms/content.h"

namespace sr::rooms {

RoomContent room5Content() { return {.room = 5}; }

}  // namespace sr::rooms
