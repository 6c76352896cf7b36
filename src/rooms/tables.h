#pragma once
// The rooms' tables in the content format (src/content/content.h), one per room
// (src/rooms/room<N>_content.cpp), and their registration. The rooms give each block kind of
// the format its behaviour (src/rooms/blocks.h).
#include "content/content.h"
#include "engine/symbol.h"
#include "rooms/context.h"

namespace sr::rooms {

// The rooms speak the content format unqualified: its blocks are the rooms' building blocks.
using namespace sr::content;

// The tables, one per room.
RoomContent room1Content();
RoomContent room2Content();
RoomContent room3Content();
RoomContent room4Content();
RoomContent room5Content();
RoomContent room6Content();
RoomContent room7Content();
// The table of room 1..7.
RoomContent roomContent(int room);

// Registers the room frame "room<r>" of a room with its manager and everything in its table.
// Its handlers reach the game through `ctx`.
void registerRoom(Library& library, RoomContent content, Context& ctx);
// Registers all seven rooms from their tables.
void registerRoomSymbols(Library& library, Context& ctx);

}  // namespace sr::rooms
