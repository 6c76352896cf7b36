// The content of room 4: its hotspots' zoom views, room twins, free pickups and spots. Room 4
// is where the three pieces of the counted item are laid down (hotspot 3).
#include "rooms/tables.h"

namespace sr::rooms {

namespace {

// Hotspot 1: the second place of the shared item 6; nothing is left behind. The hotspot stays
// until the dial lock of room 1 retires it.
ZoomContent useItem6() {
  return {
      .frames = 51,
      .children = {{.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
                   {.name = "d2", .from = 1, .to = 50, .x = 440, .y = 250},
                   {.name = "hint", .from = 1, .to = 51, .x = 660, .y = 100},
                   {.name = "clue2", .symbol = "clue2", .from = 1, .to = 51, .x = 660, .y = 390}},
      .blocks = {UseSpot{.child = "mc1",
                         .item = 6,
                         .record = open(2),
                         .sharedWith = {hit(6)},
                         .release = 50,
                         .result = 51,
                         .done = 51}}};
}

// Hotspot 2: the five-dial lock.
ZoomContent dialLock() {
  return {
      .frames = 5,
      .children = {{.name = "clue33", .symbol = "clue33", .from = 1, .to = 5, .x = 660, .y = 390}},
      .blocks = {DialLock{.lock = 4}}};
}

// Hotspot 3: the holder of the counted item's three pieces; item 44 once it has closed. Each
// place shows where its piece goes (`place7` .. under `s7` ..); laid pieces stay in view with
// item 44.
ZoomContent pieceHolder() {
  return {
      .frames = 15,
      .children = {{.name = "place7", .from = 1, .to = 15, .x = 440, .y = 133},
                   {.name = "place8", .from = 1, .to = 15, .x = 473, .y = 190},
                   {.name = "place9", .from = 1, .to = 15, .x = 407, .y = 190},
                   {.name = "s7", .from = 1, .to = 15, .x = 440, .y = 133},
                   {.name = "s8", .from = 1, .to = 15, .x = 473, .y = 190},
                   {.name = "s9", .from = 1, .to = 15, .x = 407, .y = 190},
                   {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 171},
                   {.name = "hint", .from = 1, .to = 15, .x = 660, .y = 100},
                   {.name = "clue9", .symbol = "clue9", .from = 1, .to = 15, .x = 660, .y = 390},
                   {.name = "pt1", .from = 15, .to = 15, .x = 440, .y = 334}},
      .blocks = {Holder{.child = "mc1", .closing = 2, .release = 14, .done = 15},
                 PickupSpot{.child = "pt1", .item = 44, .retires = 3}}};
}

// Hotspot 4: item 24 lying there.
ZoomContent item24() {
  return {.children = {{.name = "pt1", .from = 1, .to = 1, .x = 440, .y = 250}},
          .blocks = {PickupSpot{.child = "pt1", .item = 24, .retires = 4}}};
}

// Hotspot 5: item 25 used on `mc1`; item 26 is left behind.
ZoomContent useItem25() {
  return {
      .frames = 39,
      .children = {{.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
                   {.name = "d2", .from = 1, .to = 38, .x = 440, .y = 250},
                   {.name = "hint", .from = 1, .to = 39, .x = 660, .y = 100},
                   {.name = "clue10", .symbol = "clue10", .from = 1, .to = 39, .x = 660, .y = 390},
                   {.name = "pt1", .from = 39, .to = 39, .x = 440, .y = 250}},
      .blocks = {UseSpot{.child = "mc1", .item = 25, .release = 38, .result = 39, .done = 39},
                 PickupSpot{.child = "pt1", .item = 26, .retires = 5}}};
}

}  // namespace

// The room picture, the study: each twin draws its place under its hotspot (the emblem's
// reaches down to the shelf that slides out, the globe's to its base); item 60 lies on the rug.
RoomContent room4Content() {
  return {.room = 4,
          .hotspots = {{.number = 1, .area = {626, 136, 78, 118}, .zoom = useItem6()},
                       {.number = 2, .area = {460, 252, 120, 66}, .zoom = dialLock()},
                       // The closed holder shows while item 44 lies in it.
                       {.number = 3,
                        .area = {200, 130, 104, 110},
                        .zoom = pieceHolder(),
                        .lastLook = LastLook{.shown = black(9), .until = obj(44)}},
                       {.number = 4, .area = {668, 324, 86, 140}, .zoom = item24()},
                       {.number = 5, .area = {334, 290, 64, 60}, .zoom = useItem25()}},
          .twins = {{.name = "t1",
                     .form = TwinForm::Done,
                     .mirrors = {open(2)},
                     .area = {630, 140, 70, 112}},
                    {.name = "t2",
                     .form = TwinForm::DoneWithItem,
                     .mirrors = {puzzle(4)},
                     .child = "pt1",
                     .item = obj(23),
                     .area = {440, 240, 140, 80}},
                    {.name = "t3",
                     .form = TwinForm::DoneWithItem,
                     .mirrors = {black(9)},
                     .child = "pt1",
                     .item = obj(44),
                     .area = {190, 120, 124, 240}},
                    {.name = "t4",
                     .form = TwinForm::Item,
                     .child = "pt1",
                     .item = obj(24),
                     .area = {670, 324, 80, 240}},
                    {.name = "t5",
                     .form = TwinForm::DoneWithItem,
                     .mirrors = {hit(25)},
                     .child = "pt1",
                     .item = obj(26),
                     .area = {336, 292, 60, 56}}},
          .pickups = {{.item = 60, .x = 520, .y = 420}}};
}

}  // namespace sr::rooms
