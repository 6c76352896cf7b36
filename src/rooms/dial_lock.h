#pragma once
// Dial locks: one mechanism, six locks that differ only in their parameters.
#include <string>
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

// Where the shut lock's plate (`mc1`, frame 1) has its wheel windows, in stage units: the
// first window's centre x (all stand at the plate's height), the step to the next and the
// scale of a dial in them. The dials stay in the content while it lives and sit there small
// when the close-up is left, so the shut lock shows the faces set.
struct ShutWheels {
  double x = 0, gap = 0, scale = 0;
};

struct LockParams {
  int lock = 0;  // `PuzzleArr` entry; the room table that places it says where it stands
  std::vector<int> answers;                 // the frame dial i must show: entry i - 1
  std::vector<content::Rec> preconditions;  // all must be done for the lock to open
  std::vector<RoomHotspot> retires;
  std::vector<int> removes;  // items taken out of the bar
  std::variant<content::PickupSpot, content::PiecePickup> reward;
  // Where the close-up hangs the tags of what the lock still waits for: the first tag's
  // centre; the others follow to its right.
  double tagX = 152, tagY = 180;
  // Where the reward lies once the lock is open: where the place's picture holds it, and
  // where its room twin shows it too.
  double rewardX = 445, rewardY = 240;
  ShutWheels shut;
};

// The close-up's tag of precondition i (from 1): it pictures that thing and shows while the
// thing is not yet done.
std::string waitingTag(std::size_t i);

// The parameters of lock k, or null when no lock has that entry.
const LockParams* lockParams(int lock);
const std::vector<LockParams>& allLocks();
// The lock that the table of `room` places in the zoom view of `hotspot`, or null.
const LockParams* lockAt(int room, int hotspot);
// Where the room tables place lock `lock` (room and hotspot 0 when none does).
RoomHotspot lockPlace(int lock);

}  // namespace sr::rooms
