// The rooms' tables by room number.
#include "content/rooms.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/fault.h"

namespace sr::content {

RoomContent roomContent(int room) {
  constexpr RoomContent (*kTables[])() = {room1Content, room2Content, room3Content, room4Content,
                                          room5Content, room6Content, room7Content};
  if (room < 1 || room > static_cast<int>(std::size(kTables))) {
    fault<std::invalid_argument>("no room " + std::to_string(room));
  }
  return kTables[room - 1]();
}

}  // namespace sr::content
