// The rooms' tables by room number.
#include "content/rooms.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/fault.h"

namespace sr::content {

// Maps a room number to the constant table its accessor returns; a number outside 1 to 7 has no
// empty table to fall back on and ends in a fault naming it.
const RoomData& roomContent(int room) {
  switch (room) {
    case 1:
      return room1Content();
    case 2:
      return room2Content();
    case 3:
      return room3Content();
    case 4:
      return room4Content();
    case 5:
      return room5Content();
    case 6:
      return room6Content();
    case 7:
      return room7Content();
    default:
      fault<std::invalid_argument>("no room " + std::to_string(room));
  }
}

}  // namespace sr::content
