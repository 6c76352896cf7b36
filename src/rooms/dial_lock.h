#pragma once
// Dial locks: one mechanism, six locks that differ only in their parameters.
#include <variant>
#include <vector>

#include "rooms/tables.h"

namespace sr::rooms {

// Each dial steps through frames 1..kDialFrames and wraps from the last back to frame 1.
inline constexpr int kDialFrames = 10;
// The frames of a lock's content: closed, close-up, two of opening, open.
inline constexpr int kLockFrames = 5;
inline constexpr double kOpeningDelayMs = 200;

// A hotspot of some room, retired from its list when a lock opens.
struct RoomHotspot {
  int room = 0;
  int hotspot = 0;
};

struct LockParams {
  int lock = 0;  // `PuzzleArr` entry
  int room = 0;  // where it stands
  int hotspot = 0;
  std::vector<int> answers;        // the frame dial i must show: entry i - 1
  std::vector<Rec> preconditions;  // all must be done for the lock to open
  std::vector<RoomHotspot> retires;
  std::vector<int> removes;  // items taken out of the bar
  std::variant<PickupSpot, PiecePickup> reward;
};

// The parameters of lock k, or null when no lock has that entry.
const LockParams* lockParams(int lock);
const std::vector<LockParams>& allLocks();

}  // namespace sr::rooms
