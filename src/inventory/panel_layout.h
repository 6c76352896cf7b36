#pragma once
// Where the overlays' views stand. The inspection panel and the clue viewer rest at the stage
// origin and cover the room area (the bar to their left stays free); their children are placed
// in stage coordinates.
namespace sr::inventory {

// The close button of both overlays, at the top in the middle, over the play clock: a pickup
// on a close-up closes the panel by itself, so a finger already on its way to Close must land
// on nothing that a touch works (the menu button, a hotspot), and the clock is such a nothing.
// It takes touch over the band above the rooms' hotspots, from the top edge to y 64 (they
// begin there).
inline constexpr double kCloseX = 400, kCloseY = 32;
inline constexpr double kCloseW = 140, kCloseH = 52;

// An item close-up: the inspected item large on the left (the close-up tables place the rest).
inline constexpr double kItemX = 260, kItemY = 260, kItemRadius = 120;

// A clue spot's tag.
inline constexpr double kClueTagW = 76, kClueTagH = 30;

}  // namespace sr::inventory
