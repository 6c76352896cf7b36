#pragma once
// Where the overlays' views stand. The inspection panel and the clue viewer rest at the stage
// origin and cover the room area (the bar to their left stays free); their children are placed
// in stage coordinates.
namespace sr::inventory {

// The close button of both overlays, in the top right corner.
inline constexpr double kCloseX = 742, kCloseY = 34;
inline constexpr double kCloseW = 100, kCloseH = 44;

// An item close-up: the inspected item large on the left (the close-up tables place the rest).
inline constexpr double kItemX = 260, kItemY = 260, kItemRadius = 120;

// A clue spot's tag.
inline constexpr double kClueTagW = 76, kClueTagH = 30;

}  // namespace sr::inventory
