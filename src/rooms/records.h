#pragma once
// Reading and writing the state entries that blocks name, and the views blocks reach.
#include <string>

#include "platform/view.h"
#include "rooms/tables.h"
#include "shell/ads.h"
#include "state/my_var.h"

namespace sr::rooms {

// The state of the game that `v` is in.
MyVar& stateOf(View& v);

// The entry is done: 0, or "Done" in `PuzzleArr`. No record (index 0) is never done.
bool isDone(const MyVar& state, Rec rec);
bool allDone(const MyVar& state, const std::vector<Rec>& recs);
// Marks the entry done; no record does nothing.
void setDone(MyVar& state, Rec rec);

// The hotspot list `MArr<room>` of room 1..7.
StoreList& hotspotList(MyVar& state, int room);

// The bar icon `md<id>` of the game that `v` is in, or null.
View* icon(View& v, int id);
// Whether item `id` is the selected item (its icon shows frame 2).
bool selected(View& v, int id);

// Shell actions the blocks use.
void lockInput(View& v);
void unlockInput(View& v);
void playSound(View& v, const std::string& name);

}  // namespace sr::rooms
