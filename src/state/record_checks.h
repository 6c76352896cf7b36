#pragma once
// Checks that a record read from the progress store is fit to become game state: each value
// on its own (each check returns an empty text when the value is fit, else the reason it is
// not), then the record as a whole.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/shared_fn.h"
#include "platform/key_value_store.h"
#include "state/my_var.h"

namespace sr {

// A room screen number, 4 to 10.
std::string checkRoomScreen(int screen);

// A progress list shaped like `defaults`: as long, the placeholder "" first, and each entry
// either its default or `doneMark` (0 for flag lists, "Done" for the dial locks).
std::string checkProgressList(const StoreList& list, const StoreList& defaults,
                              const ListElement& doneMark);

// A hotspot list of a room with `hotspots` hotspots: the placeholder "" then distinct hotspot
// numbers 1 to `hotspots`.
std::string checkHotspotList(const StoreList& list, long long hotspots);

// The inventory: distinct item ids 1 to `items`, no placeholder.
std::string checkInventory(const StoreList& list, long long items);

// A whole number from `lo` to `hi`.
std::string checkRange(long long n, long long lo, long long hi);

// Whether a taken item has been used up (it left the bar for good); the rules' tables know.
using UsedUp = SharedFn<bool(const MyVar& state, int item)>;

// What checking a record as a whole found.
struct WholeRecordCheck {
  bool refused = false;            // the keys contradict each other beyond repair
  std::vector<std::string> notes;  // each repair made, or the one reason it was refused
};

// Makes the keys of a loaded record agree with one another, each key having passed its own
// check. The rules, in this order:
// - the counted item's places: pieces are put in places 7, 8, 9 in that order, and never more
//   than were taken (places 1 to 3); otherwise the record is refused;
// - `BlackCount` is set to the pieces taken less the pieces put, and item 3 is in the bar
//   (at the front, as a new take) exactly while that count is above 0;
// - every other item in the bar is marked taken in `ObjArr`;
// - given `usedUp`, every item marked taken that is neither in the bar nor used up is put back
//   into the bar (at the front, as a new take): taken, it was held until used;
// - the bar holds no more items than it has slots; otherwise the record is refused;
// - with `lastFrame` a room screen, `TopCount` names a hotspot listed in that room, else it is
//   0 (no zoom view open), and `HitClip` is set exactly when it is not 0.
WholeRecordCheck reconcileRecord(MyVar& state, const UsedUp& usedUp = {});

}  // namespace sr
