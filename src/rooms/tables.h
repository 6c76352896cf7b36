#pragma once
// The registration of the rooms from their tables (content/rooms.h). The rooms give each block
// kind of the content format its behaviour (src/rooms/blocks.h).
#include "content/table.h"
#include "engine/symbol.h"
#include "rooms/context.h"

namespace sr::rooms {

// Registers the room frame "room<r>" of a room with its manager and everything in its table.
// Its handlers reach the game through `ctx`.
void registerRoom(Library& library, const content::RoomData& table, Context& ctx);
// Registers all seven rooms from their tables.
void registerRoomSymbols(Library& library, Context& ctx);

}  // namespace sr::rooms
