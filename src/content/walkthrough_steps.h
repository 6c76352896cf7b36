#pragma once
// The walkthrough's step table: one row per step of the walkthrough page, in its order, read
// off the whole game played by tests/scripts/walkthrough.play (web/tools/walkthrough-steps.mjs
// writes it).
#include <cstdint>
#include <span>

namespace sr::content {

struct WalkthroughStep {
  std::uint8_t room;  // where the player stands before the step: 1 to 7, 0 before any room
  std::uint8_t zoom;  // the open close-up's hotspot, 0 for none
  // What the step leaves done: 'o' item taken, 'h' item used, 'p' openable opened, 'b' place
  // of the counted item, 'z' lock solved, with its number; 0 for nothing.
  char done;
  std::uint8_t number;
  // On a step that leaves something done: the held items its stretch of steps needs (0: none).
  std::uint8_t needs[2];
};

extern const std::span<const WalkthroughStep> kWalkthroughSteps;

}  // namespace sr::content
