#pragma once
// Where the inventory bar's views stand and how they move: the slots, the pages of the strip,
// the flights of a take. Coordinates are the shell's stage space; the bar `pannals` and its
// strip `content` rest at the origin, so at the first page a slot's position is on screen.
#include <cstddef>

#include "engine/stage.h"
#include "state/my_var.h"

namespace sr::inventory {

// Slots: one column, five to a page of the strip, slot 0 at the top of the first page.
// Play holds at most 23 items at once (see the item flow of the rooms), so five pages of five
// slots leave room to spare.
inline constexpr std::size_t kSlots = MyVar::barSlots;
inline constexpr double kSlotX = 45;
inline constexpr double kFirstSlotY = 84;
inline constexpr double kSlotStep = 78;
constexpr double slotY(std::size_t slot) {
  return kFirstSlotY + kSlotStep * static_cast<double>(slot);
}

// The strip scrolls a page at a time between its first page (y 0) and its fifth.
inline constexpr double kPageStep = 390;
inline constexpr double kLastPageY = -1560;
inline constexpr double kScrollSeconds = 0.5;
inline constexpr double kBackToFirstPageSeconds = 0.1;

// The part of the stage where the strip shows (icons elsewhere are cut off and take no touch).
inline constexpr double kWindowLeft = 0;
inline constexpr double kWindowWidth = 90;
inline constexpr double kWindowTop = kFirstSlotY - kSlotStep / 2;
inline constexpr double kWindowHeight = kPageStep;
// The scroll arrows, above and below the window.
inline constexpr double kDownArrowY = kWindowTop / 2;
inline constexpr double kUpArrowY = kWindowTop + kWindowHeight + kWindowTop / 2;
// Each arrow takes touch over the bar's end from the stage's edge to this depth (44 CSS px on a
// phone), and the icons of a page share the height between in bands of one each, a slot's
// band over its icon's tile.
inline constexpr double kArrowTouchDepth = 64;
inline constexpr int kSlotsOnPage = static_cast<int>(kPageStep / kSlotStep);
inline constexpr double kIconBand =
    (Stage::kHeight - 2 * kArrowTouchDepth) / static_cast<double>(kSlotsOnPage);

// Out of play: views parked here are off the stage.
inline constexpr double kParkedX = -500;
// A newly taken icon waits here, out of sight, until its flight ends.
inline constexpr double kWaitingX = -100;

// The flying item: a take flies into slot 0; a further piece grows in the middle of the stage.
inline constexpr double kFlightSeconds = 0.4;
inline constexpr double kPieceX = 420;
inline constexpr double kPieceY = 260;
inline constexpr double kPieceScale = 1.8;

}  // namespace sr::inventory
