// The twenty item close-ups of the inspection panel, as tables of the content format's blocks. Each
// close-up's frame-1 cue moves it to the stage its records give; every use consumes the item
// used (but shared item 14); a pickup takes an item out of the inspected one, which leaves
// the bar, and closes the panel.
#include <string>

#include "inventory/clue_viewer.h"
#include "inventory/panel.h"
#include "inventory/panel_layout.h"

namespace sr::inventory {

namespace {

using namespace content;

// A tap target in row 0, 1 or 2 of the column beside the item, on frames from..to.
Placement target(const std::string& name, int row, int from, int to) {
  return {name, "", from, to, kTargetX, kTargetY[row]};
}
// A use spot's overlay lies over its target.
Placement overlay(const std::string& name, int row, int from, int to) {
  return target(name, row, from, to);
}
// The item taken out, lying on one frame.
Placement taken(int frame) { return {"pt2", "", frame, frame, kPickupX, kPickupY}; }
// The clue spot of a page, on every frame of the close-up.
Placement clue(int page, int frames) {
  return {clueSymbol(page), clueSymbol(page), 1, frames, kClueX, kClueY};
}
// The pickup of a close-up: the inspected item leaves the bar for the one taken out.
PickupSpot takeOut(int item, int inspected) {
  return {.child = "pt2", .item = item, .inspected = inspected};
}

ZoomContent closeup(int item, ZoomContent c) {
  c.symbol = closeupSymbol(item);
  return c;
}

}  // namespace

std::vector<ZoomContent> closeups() {
  return {
      // Page 2: item 42 used on item 44 lays item 43 bare.
      closeup(
          44,
          {.frames = 2,
           .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1), taken(2), clue(18, 2)},
           .blocks =
               {UseSpot{
                    .child = "mc1", .item = 42, .form = UseForm::Instant, .start = 2, .done = 2},
                takeOut(43, 44)}}),
      // Page 3: item 35 opens on item 46.
      closeup(35, {.frames = 2,
                   .children = {target("mc1", 0, 1, 1), taken(2)},
                   .blocks = {Openable{.child = "mc1", .flag = 11}, takeOut(46, 35)}}),
      // Page 4: item 43 used on item 46, an animation, then item 47.
      closeup(
          46,
          {.frames = 23,
           .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 22), taken(23), clue(19, 23)},
           .blocks = {UseSpot{.child = "mc1", .item = 43, .release = 22, .result = 23, .done = 23},
                      takeOut(47, 46)}}),
      // Page 5: item 49 opens at once, then its inner part opens with an animation: item 48.
      closeup(49, {.frames = 26,
                   .children = {target("mc1", 0, 1, 1), target("mc2", 1, 2, 2), taken(26)},
                   .blocks = {Openable{.child = "mc1", .flag = 12},
                              Openable{.child = "mc2",
                                       .flag = 13,
                                       .form = OpenForm::Animated,
                                       .frame = 2,
                                       .open = 3,
                                       .done = 26,
                                       .lock = 3,
                                       .release = 25,
                                       .result = 26},
                              takeOut(48, 49)}}),
      // Page 6: item 1 opens with an animation: item 50.
      closeup(1, {.frames = 9,
                  .children = {target("mc1", 0, 1, 1), taken(9)},
                  .blocks = {Openable{.child = "mc1",
                                      .flag = 14,
                                      .form = OpenForm::Animated,
                                      .open = 2,
                                      .done = 9,
                                      .lock = 2,
                                      .release = 8,
                                      .result = 9},
                             takeOut(50, 1)}}),
      // Page 7: item 28 used on item 50; nothing to take, item 50 stays until its lock opens.
      closeup(50, {.frames = 14,
                   .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 13), clue(20, 14)},
                   .blocks = {UseSpot{
                       .child = "mc1", .item = 28, .release = 13, .result = 14, .done = 14}}}),
      // Page 8: item 24 opens on item 51.
      closeup(24, {.frames = 2,
                   .children = {target("mc1", 0, 1, 1), taken(2)},
                   .blocks = {Openable{.child = "mc1", .flag = 15}, takeOut(51, 24)}}),
      // Page 9: items 10, 51 and 52 used on item 17 in turn; the last with an animation.
      closeup(
          17,
          {.frames = 16,
           .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1), target("mc2", 1, 2, 2),
                        overlay("d1", 1, 2, 2), target("mc3", 2, 3, 3), overlay("d3", 2, 3, 15),
                        taken(16), clue(21, 16)},
           .blocks =
               {UseSpot{
                    .child = "mc1", .item = 10, .form = UseForm::Instant, .start = 2, .done = 2},
                UseSpot{.child = "mc2",
                        .item = 51,
                        .frame = 2,
                        .form = UseForm::Instant,
                        .overlay = "d1",
                        .start = 3,
                        .done = 3},
                UseSpot{.child = "mc3",
                        .item = 52,
                        .frame = 3,
                        .overlay = "d3",
                        .start = 4,
                        .release = 15,
                        .result = 16,
                        .done = 16},
                takeOut(25, 17)}}),
      // Page 10: item 53 opens on item 54.
      closeup(53, {.frames = 2,
                   .children = {target("mc1", 0, 1, 1), taken(2)},
                   .blocks = {Openable{.child = "mc1", .flag = 16}, takeOut(54, 53)}}),
      // Page 11: item 55 opens on item 56.
      closeup(55, {.frames = 2,
                   .children = {target("mc1", 0, 1, 1), taken(2)},
                   .blocks = {Openable{.child = "mc1", .flag = 17}, takeOut(56, 55)}}),
      // Page 12: items 56 and 54 used on item 20; the second plays on with input free.
      closeup(
          20,
          {.frames = 34,
           .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1), target("mc2", 1, 2, 2),
                        overlay("d1", 1, 2, 33), taken(34), clue(22, 34)},
           .blocks =
               {UseSpot{
                    .child = "mc1", .item = 56, .form = UseForm::Instant, .start = 2, .done = 2},
                UseSpot{.child = "mc2",
                        .item = 54,
                        .frame = 2,
                        .form = UseForm::Instant,
                        .overlay = "d1",
                        .start = 3,
                        .playOn = true,
                        .release = 33,
                        .result = 34,
                        .done = 34},
                takeOut(29, 20)}}),
      // Page 13: item 32 used on item 15 lays item 37 bare.
      closeup(
          15,
          {.frames = 2,
           .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1), taken(2), clue(23, 2)},
           .blocks =
               {UseSpot{
                    .child = "mc1", .item = 32, .form = UseForm::Instant, .start = 2, .done = 2},
                takeOut(37, 15)}}),
      // Page 14: item 38 opens on item 57.
      closeup(38, {.frames = 2,
                   .children = {target("mc1", 0, 1, 1), taken(2)},
                   .blocks = {Openable{.child = "mc1", .flag = 25}, takeOut(57, 38)}}),
      // Page 15: items 11 and 57 used on item 58, then it opens, and a tap shows its last
      // stage, which the dial lock of room 7 needs; nothing to take.
      closeup(58,
              {.frames = 42,
               .labels = {{"a2", 12}, {"a3", 13}, {"b1", 24}, {"b2", 25}, {"a4", 41}, {"a5", 42}},
               .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 11),
                            target("mc2", 1, 12, 12), overlay("d1", 1, 12, 23),
                            target("mc4", 1, 24, 24), target("mc3", 2, 41, 41), clue(24, 42)},
               .blocks = {UseSpot{.child = "mc1", .item = 11, .release = 11, .done = "a2"},
                          UseSpot{.child = "mc2",
                                  .item = 57,
                                  .frame = "a2",
                                  .overlay = "d1",
                                  .start = "a3",
                                  .release = 23,
                                  .done = "b1"},
                          Openable{.child = "mc4",
                                   .flag = 23,
                                   .form = OpenForm::Animated,
                                   .frame = "b1",
                                   .open = "b2",
                                   .done = "a4"},
                          TapStage{.child = "mc3", .frame = "a4", .play = "a5", .show = true},
                          FrameCue{.frame = "a4", .release = true},
                          FrameCue{.frame = "a5", .sets = {open(24)}, .stop = true}}}),
      // Page 16: shared item 14 used on item 30 (it stays until its place in room 7 is done
      // too): item 8.
      closeup(30, {.frames = 65,
                   .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 64), taken(65)},
                   .blocks = {UseSpot{.child = "mc1",
                                      .item = 14,
                                      .record = open(18),
                                      .sharedWith = {hit(14)},
                                      .release = 64,
                                      .result = 65,
                                      .done = 65},
                              takeOut(8, 30)}}),
      // Page 17: items 22 and 33 used on item 9, each with an animation; its icon fades out
      // instead of being deselected: item 59.
      closeup(
          9,
          {.frames = 34,
           .labels = {{"a2", 16}, {"a3", 17}},
           .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 15), target("mc2", 1, 16, 16),
                        overlay("d1", 1, 16, 33), taken(34), clue(26, 34)},
           .blocks =
               {UseSpot{.child = "mc1", .item = 22, .hideIcon = true, .release = 15, .done = "a2"},
                FrameCue{.frame = 2, .lock = true},
                UseSpot{.child = "mc2",
                        .item = 33,
                        .frame = "a2",
                        .overlay = "d1",
                        .start = "a3",
                        .hideIcon = true,
                        .release = 33,
                        .result = 34,
                        .done = 34},
                takeOut(59, 9)}}),
      // Page 18: item 60 used on item 19 lays item 21 bare.
      closeup(19,
              {.frames = 2,
               .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1), taken(2), clue(27, 2)},
               .blocks = {UseSpot{.child = "mc1",
                                  .item = 60,
                                  .form = UseForm::Instant,
                                  .start = 2,
                                  .hideIcon = true,
                                  .done = 2},
                          takeOut(21, 19)}}),
      // Page 19: item 27 used on item 61 lays item 40 bare.
      closeup(61,
              {.frames = 2,
               .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1), taken(2), clue(28, 2)},
               .blocks = {UseSpot{.child = "mc1",
                                  .item = 27,
                                  .form = UseForm::Instant,
                                  .start = 2,
                                  .hideIcon = true,
                                  .done = 2},
                          takeOut(40, 61)}}),
      // Page 20: item 26 opens, which the dial lock of room 3 needs; nothing to take.
      closeup(26, {.frames = 2,
                   .children = {target("mc1", 0, 1, 1)},
                   .blocks = {Openable{.child = "mc1", .flag = 21}}}),
      // Page 21: item 48 used on item 47, an animation, then item 7.
      closeup(
          47,
          {.frames = 20,
           .children = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 19), taken(20), clue(29, 20)},
           .blocks = {UseSpot{.child = "mc1", .item = 48, .release = 19, .result = 20, .done = 20},
                      takeOut(7, 47)}}),
  };
}

}  // namespace sr::inventory
