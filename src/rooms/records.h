#pragma once
// Reading and writing the state entries that blocks name, and the views blocks reach.
#include <span>
#include <string>

#include "engine/view.h"
#include "rooms/tables.h"
#include "state/my_var.h"

namespace sr::rooms {

// The entry is done: 0, or "Done" in `PuzzleArr`. No record (index 0) is never done.
bool isDone(const MyVar& state, content::Rec rec);
bool allDone(const MyVar& state, std::span<const content::Rec> recs);
// The use record of a use spot: its own, or the item's `HitArr` entry.
content::Rec recordOf(const content::UseSpot& b);
// Marks the entry done; no record does nothing.
void setDone(MyVar& state, content::Rec rec);

// The hotspot list `MArr<room>` of room 1..7.
StoreList& hotspotList(MyVar& state, int room);

}  // namespace sr::rooms
