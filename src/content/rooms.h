#pragma once
// The rooms' tables in the content format, one file a room (content/room<N>.cpp). The rooms
// give each block kind its behaviour and register a room from its table.
#include "content/content.h"

namespace sr::content {

// The tables, one per room.
RoomContent room1Content();
RoomContent room2Content();
RoomContent room3Content();
RoomContent room4Content();
RoomContent room5Content();
RoomContent room6Content();
RoomContent room7Content();
// The table of room 1..7; any other room is an error.
RoomContent roomContent(int room);

}  // namespace sr::content
