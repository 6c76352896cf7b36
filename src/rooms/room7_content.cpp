// The content of room 7: its hotspots' zoom views, room twins, free pickups and spots. Its
// lock gives item 41, the key of the exit door; hotspot 6 joins the room only once item 36 is
// used on the spot in the room picture.
#include "rooms/tables.h"

namespace sr::rooms {

namespace {

// Where the parts of a zoom view stand: the place worked on, the hint, the clue spot.
constexpr double kCx = 440, kCy = 250;
constexpr double kHintX = 660, kHintY = 100;
constexpr double kClueX = 220, kClueY = 120;
constexpr double kSkylightX = 309, kSkylightY = 100;

// The clue spot of a page, one placement per resting stage of its content: stage i spans the
// frames from `starts[i]` to the next stage's start - 1 (the last one up to `last`). A content
// that skips finished stages on creation thus reaches a spot created afresh on the frame it
// stops at, whose own frame-1 cue sets it up.
std::vector<Placement> clue(int page, const std::vector<int>& starts, int last, double x = kClueX,
                            double y = kClueY) {
  std::string name = "clue" + std::to_string(page);
  std::vector<Placement> spans;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    int to = i + 1 < starts.size() ? starts[i + 1] - 1 : last;
    spans.push_back({.name = name, .symbol = name, .from = starts[i], .to = to, .x = x, .y = y});
  }
  return spans;
}

// The children of a content with one use on `mc1`: its overlay `d2` up to the frame before the
// last, moving by the keyframes `motion` while the use plays, the hint, the pickup `left` on the
// last frame and, for a page other than 0, a clue spot on every frame.
std::vector<Placement> oneUse(int frames, const std::string& left, int page,
                              std::vector<Keyframe> motion) {
  std::vector<Placement> children{
      {.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy},
      {.name = "d2",
       .from = 1,
       .to = frames - 1,
       .x = kCx,
       .y = kCy,
       .keyframes = std::move(motion)},
      {.name = "hint", .from = 1, .to = frames, .x = kHintX, .y = kHintY},
      {.name = left, .from = frames, .to = frames, .x = kCx, .y = kCy}};
  if (page > 0) {
    for (Placement& p : clue(page, {1, frames}, frames)) children.push_back(std::move(p));
  }
  return children;
}

// Hotspot 1: item 37 used on `mc1`; item 38 is left behind.
ZoomContent useItem37() {
  return {.frames = 46,
          .children = oneUse(46, "pt1", 16,
                             {{2, {.x = kCx, .y = kCy}},
                              {20, {.x = kCx, .y = kCy - 50}},
                              {40, {.x = kCx, .y = kCy + 40, .alpha = 0}}}),
          .blocks = {UseSpot{.child = "mc1", .item = 37, .release = 45, .result = 46, .done = 46},
                     PickupSpot{.child = "pt1", .item = 38, .retires = 1}}};
}

// Hotspot 2: the one-dial lock, which gives item 41.
ZoomContent dialLock() {
  return {.frames = 5, .children = clue(17, {1, 5}, 5, 220, 390), .blocks = {DialLock{.lock = 8}}};
}

// Hotspot 3: the shared item 21 (also used in rooms 3 and 6); piece 3 of item 3 is left behind.
ZoomContent useItem21() {
  return {.frames = 21,
          .children = oneUse(21, "pt2", 25,
                             {{2, {.x = kCx, .y = kCy}},
                              {8, {.x = kCx, .y = kCy, .rotation = -25}},
                              {14, {.x = kCx, .y = kCy, .rotation = -25}},
                              {18, {.x = kCx, .y = kCy, .alpha = 0}}}),
          .blocks = {UseSpot{.child = "mc1",
                             .item = 21,
                             .record = open(10),
                             .sharedWith = {open(7), hit(21)},
                             .release = 20,
                             .result = 21,
                             .done = 21},
                     PiecePickup{.child = "pt2", .place = 3, .retires = 3}}};
}

// Hotspot 4: the shared item 14 (also used on item 30 in the inspection panel); item 34 is
// left behind.
ZoomContent useItem14() {
  return {.frames = 15,
          .children = oneUse(15, "pt1", 30,
                             {{2, {.x = kCx, .y = kCy}},
                              {4, {.x = kCx, .y = kCy, .rotation = -40}},
                              {6, {.x = kCx, .y = kCy}},
                              {8, {.x = kCx, .y = kCy, .rotation = -40}},
                              {10, {.x = kCx, .y = kCy}},
                              {12, {.x = kCx, .y = kCy, .rotation = -40}}}),
          .blocks = {UseSpot{.child = "mc1",
                             .item = 14,
                             .sharedWith = {open(18)},
                             .release = 14,
                             .result = 15,
                             .done = 15},
                     PickupSpot{.child = "pt1", .item = 34, .retires = 4}}};
}

// Hotspot 5: two stages, item 40 on `mc1` and then item 16 on `mc2`; item 31 is left behind.
// The first animation runs into the second stage's frame "a2".
ZoomContent twoStages() {
  std::vector<Placement> children{{.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy},
                                  {.name = "d2", .from = 1, .to = 15, .x = kCx, .y = kCy},
                                  {.name = "mc2", .from = 16, .to = 16, .x = kCx, .y = kCy},
                                  {.name = "d1", .from = 16, .to = 32, .x = kCx, .y = kCy},
                                  {.name = "hint", .from = 1, .to = 33, .x = kHintX, .y = kHintY},
                                  {.name = "pt1", .from = 33, .to = 33, .x = kCx, .y = kCy}};
  for (Placement& p : clue(31, {1, 16, 33}, 33)) children.push_back(std::move(p));
  return {.frames = 33,
          .labels = {{"a2", 16}, {"a3", 17}},
          .children = std::move(children),
          .blocks = {UseSpot{.child = "mc1", .item = 40, .release = 15, .done = "a2"},
                     UseSpot{.child = "mc2",
                             .item = 16,
                             .frame = "a2",
                             .overlay = "d1",
                             .start = "a3",
                             .release = 32,
                             .result = 33,
                             .done = 33},
                     PickupSpot{.child = "pt1", .item = 31, .retires = 5}}};
}

// Hotspot 6: item 13 used at once; item 6 is left behind.
ZoomContent useItem13() {
  return {.frames = 2,
          .children = oneUse(2, "pt1", 0, {}),
          .blocks = {UseSpot{.child = "mc1", .item = 13, .form = UseForm::Instant, .done = 2},
                     PickupSpot{.child = "pt1", .item = 6, .retires = 6}}};
}

// The spot in the room picture, the skylight in the ceiling: item 36 used there adds hotspot 6 at
// use time; its overlay stays shown on the rest frame.
ZoomContent spotForItem36() {
  return {.frames = 3,
          .children = {{.name = "mc1", .from = 1, .to = 1, .x = kSkylightX, .y = kSkylightY},
                       {.name = "d2", .from = 1, .to = 3, .x = kSkylightX, .y = kSkylightY}},
          .blocks = {UseSpot{.child = "mc1",
                             .item = 36,
                             .form = UseForm::Instant,
                             .start = 3,
                             .effect = {.add = 6},
                             .done = 3}}};
}

}  // namespace

// The room picture, the attic: each twin draws its place under its hotspot; hotspots 1 and 6
// draw the satchel on its rafter and the jackdaw on its nest themselves, for they go with what
// lies there. The spot in the ceiling is the skylight, and hotspot 6 lies in its opening.
RoomContent room7Content() {
  return {.room = 7,
          .hotspots = {{.number = 1, .area = {560, 64, 84, 110}, .zoom = useItem37()},
                       {.number = 2, .area = {376, 258, 132, 92}, .zoom = dialLock()},
                       {.number = 3, .area = {176, 266, 132, 86}, .zoom = useItem21()},
                       {.number = 4, .area = {652, 108, 76, 84}, .zoom = useItem14()},
                       {.number = 5, .area = {526, 262, 118, 90}, .zoom = twoStages()},
                       {.number = 6, .area = {250, 58, 118, 66}, .zoom = useItem13()}},
          .twins = {{.name = "t2",
                     .form = TwinForm::DoneWithItem,
                     .mirrors = {puzzle(8)},
                     .child = "pt1",
                     .item = obj(41),
                     .area = {380, 250, 124, 100}},
                    {.name = "t3",
                     .form = TwinForm::DoneWithItem,
                     .mirrors = {open(10)},
                     .child = "pt2",
                     .item = black(3),
                     .area = {180, 260, 124, 96}},
                    {.name = "t4",
                     .form = TwinForm::DoneWithItem,
                     .mirrors = {hit(14)},
                     .child = "pt1",
                     .item = obj(34),
                     .area = {656, 110, 68, 80}},
                    {.name = "t5",
                     .form = TwinForm::Chained,
                     .mirrors = {hit(40), hit(16)},
                     .child = "pt1",
                     .item = obj(31),
                     .area = {530, 262, 110, 90}}},
          .pickups = {{.item = 42, .x = 200, .y = 410}, {.item = 53, .x = 640, .y = 420}},
          .spots = {{.name = "spot36", .content = spotForItem36()}}};
}

}  // namespace sr::rooms
