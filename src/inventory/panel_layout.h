#pragma once
// Where the overlays' views stand. The inspection panel and the clue viewer rest at the stage
// origin and cover the room area (the bar to their left stays free); their children are placed
// in stage coordinates.
namespace sr::inventory {

// The close button of both overlays, in the top right corner.
inline constexpr double kCloseX = 742, kCloseY = 34;
inline constexpr double kCloseW = 100, kCloseH = 44;

// An item close-up: the inspected item large on the left, the tap targets in a column beside
// it, the item taken out on the right, the clue spot below it.
inline constexpr double kItemX = 260, kItemY = 260, kItemRadius = 120;
inline constexpr double kTargetX = 490;
inline constexpr double kTargetY[] = {150, 270, 390};  // first, second and third stage
inline constexpr double kPickupX = 680, kPickupY = 250;
inline constexpr double kClueX = 680, kClueY = 420;

// A clue spot's tag.
inline constexpr double kClueTagW = 76, kClueTagH = 30;

}  // namespace sr::inventory
