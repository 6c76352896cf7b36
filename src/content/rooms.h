#pragma once
// The rooms' tables in the content format, one file a room (content/room<N>.cpp). The rooms
// give each block kind its behaviour and register a room from its table.
#include "content/table.h"

namespace sr::content {

// The tables, one per room.
const RoomData& room1Content();
const RoomData& room2Content();
const RoomData& room3Content();
const RoomData& room4Content();
const RoomData& room5Content();
const RoomData& room6Content();
const RoomData& room7Content();
// The table of room 1..7; any other room is an error.
const RoomData& roomContent(int room);

}  // namespace sr::content
