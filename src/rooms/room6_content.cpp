// The content of room 6: its hotspots' zoom views, room twins, free pickups and spots.
#include "rooms/content.h"

namespace sr::rooms {

RoomContent room6Content() { return {.room = 6}; }

}  // namespace sr::rooms
