// The content of room 7: its hotspots' zoom views, room twins, free pickups and spots. Its
// lock gives item 41, the key of the exit door; hotspot 6 joins the room only once item 36 is
// used on the spot in the room picture.
#include "content/rooms.h"
#include "content/table.h"

namespace sr::content {

namespace {

// Where the parts of a zoom view stand: the place worked on, the clue spot.
constexpr double kCx = 440, kCy = 250;
// Each hint tag hangs beside the part it names, inside that part's touch area (the target's
// `hit` in its picture covers the tag too), so a tap on the tag is a tap on the place.
constexpr double kSatchelTagX = 312, kSatchelTagY = 255;
constexpr double kTrunkTagX = 662, kTrunkTagY = 262;
constexpr double kGrilleTagX = 330, kGrilleTagY = 262;
constexpr double kPadlockTagX = 540, kPadlockTagY = 132;
constexpr double kRopeTagX = 330, kRopeTagY = 140;
constexpr double kJackdawTagX = 255, kJackdawTagY = 240;
constexpr double kClueX = 220, kClueY = 120;
constexpr double kSkylightX = 309, kSkylightY = 110;

// A span of the clue spot `name`, one placement per resting stage of its content: a content
// that skips finished stages on creation thus reaches a spot created afresh on the frame it
// stops at, whose own frame-1 cue sets it up.
constexpr PlacementData clueSpan(CluePage page, int from, int to, double x = kClueX,
                                 double y = kClueY) {
  return clueSpotAt(page, from, to, x, y);
}

// Hotspot 1: item 37 used on `mc1`; item 38 is left behind.
constexpr Keyframe kUseItem37Motion[] = {{2, {.x = kCx, .y = kCy}},
                                         {20, {.x = kCx, .y = kCy - 50}},
                                         {40, {.x = kCx, .y = kCy + 40, .alpha = 0}}};
constexpr PlacementData kUseItem37Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy},
    {.name = "d2", .from = 1, .to = 45, .x = kCx, .y = kCy, .keyframes = kUseItem37Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kSatchelTagX, .y = kSatchelTagY},
    {.name = "pt1", .from = 46, .to = 46, .x = kCx, .y = kCy},
    clueSpan(kRafterNote, 1, 45),
    clueSpan(kRafterNote, 46, 46)};
constexpr Block kUseItem37Blocks[] = {
    UseSpot{.child = "mc1", .item = kHookedBroom, .release = 45, .result = 46, .done = 46},
    PickupSpot{.child = "pt1", .item = kSatchel, .retires = 1}};
constexpr ZoomData kUseItem37{
    .frames = 46, .children = kUseItem37Children, .blocks = kUseItem37Blocks};

// Hotspot 2: the one-dial lock, which gives item 41.
constexpr PlacementData kDialLockChildren[] = {clueSpan(kLidEngraving, 1, 4, 220, 390),
                                               clueSpan(kLidEngraving, 5, 5, 220, 390)};
constexpr Block kDialLockBlocks[] = {DialLock{.lock = 8}};
constexpr ZoomData kDialLock{.frames = 5, .children = kDialLockChildren, .blocks = kDialLockBlocks};

// Hotspot 3: the shared item 21 (also used in rooms 3 and 6); piece 3 of item 3 is left behind.
constexpr Keyframe kUseItem21Motion[] = {{2, {.x = kCx, .y = kCy}},
                                         {8, {.x = kCx, .y = kCy, .rotation = -25}},
                                         {14, {.x = kCx, .y = kCy, .rotation = -25}},
                                         {18, {.x = kCx, .y = kCy, .alpha = 0}}};
constexpr PlacementData kUseItem21Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy},
    {.name = "d2", .from = 1, .to = 20, .x = kCx, .y = kCy, .keyframes = kUseItem21Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kTrunkTagX, .y = kTrunkTagY},
    {.name = "pt2", .from = 21, .to = 21, .x = kCx, .y = kCy},
    clueSpan(kTrunkLabel, 1, 20),
    clueSpan(kTrunkLabel, 21, 21)};
constexpr Block kUseItem21Blocks[] = {UseSpot{.child = "mc1",
                                              .item = kOilCan,
                                              .record = open(10),
                                              .sharedWith = {open(7), hit(kOilCan)},
                                              .release = 20,
                                              .result = 21,
                                              .done = 21},
                                      PiecePickup{.child = "pt2", .place = 3, .retires = 3}};
constexpr ZoomData kUseItem21{
    .frames = 21, .children = kUseItem21Children, .blocks = kUseItem21Blocks};

// Hotspot 4: the shared item 14 (also used on item 30 in the inspection panel); item 34 is
// left behind.
constexpr Keyframe kUseItem14Motion[] = {
    {2, {.x = kCx, .y = kCy}},  {4, {.x = kCx, .y = kCy, .rotation = -40}},
    {6, {.x = kCx, .y = kCy}},  {8, {.x = kCx, .y = kCy, .rotation = -40}},
    {10, {.x = kCx, .y = kCy}}, {12, {.x = kCx, .y = kCy, .rotation = -40}}};
constexpr PlacementData kUseItem14Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy},
    {.name = "d2", .from = 1, .to = 14, .x = kCx, .y = kCy, .keyframes = kUseItem14Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kGrilleTagX, .y = kGrilleTagY},
    {.name = "pt1", .from = 15, .to = 15, .x = kCx, .y = kCy},
    clueSpan(kSootNote, 1, 14),
    clueSpan(kSootNote, 15, 15)};
constexpr Block kUseItem14Blocks[] = {UseSpot{.child = "mc1",
                                              .item = kScrewdriver,
                                              .sharedWith = {open(18)},
                                              .release = 14,
                                              .result = 15,
                                              .done = 15},
                                      PickupSpot{.child = "pt1", .item = kCrowbar, .retires = 4}};
constexpr ZoomData kUseItem14{
    .frames = 15, .children = kUseItem14Children, .blocks = kUseItem14Blocks};

// Hotspot 5: two stages, item 40 on `mc1` and then item 16 on `mc2`; item 31 is left behind.
// The first animation runs into the second stage's frame "a2".
constexpr LabelData kTwoStagesLabels[] = {{"a2", 16}, {"a3", 17}};
constexpr PlacementData kTwoStagesChildren[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy},
    {.name = "d2", .from = 1, .to = 15, .x = kCx, .y = kCy},
    {.name = "mc2", .from = 16, .to = 16, .x = kCx, .y = kCy},
    {.name = "d1", .from = 16, .to = 32, .x = kCx, .y = kCy},
    {.name = "hint", .from = 1, .to = 1, .x = kPadlockTagX, .y = kPadlockTagY},
    {.name = "hint2", .from = 16, .to = 16, .x = kRopeTagX, .y = kRopeTagY},
    {.name = "pt1", .from = 33, .to = 33, .x = kCx, .y = kCy},
    clueSpan(kCrateLabel, 1, 15),
    clueSpan(kCrateLabel, 16, 32),
    clueSpan(kCrateLabel, 33, 33)};
constexpr Block kTwoStagesBlocks[] = {
    UseSpot{.child = "mc1", .item = kIronKey, .release = 15, .done = "a2"},
    UseSpot{.child = "mc2",
            .item = kScissors,
            .frame = "a2",
            .overlay = "d1",
            .start = "a3",
            .release = 32,
            .result = 33,
            .done = 33},
    PickupSpot{.child = "pt1", .item = kDrawerKnob, .retires = 5}};
constexpr ZoomData kTwoStages{.frames = 33,
                              .labels = kTwoStagesLabels,
                              .children = kTwoStagesChildren,
                              .blocks = kTwoStagesBlocks};

// Hotspot 6: item 13 used at once; item 6 is left behind.
constexpr PlacementData kUseItem13Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy},
    {.name = "d2", .from = 1, .to = 1, .x = kCx, .y = kCy},
    {.name = "hint", .from = 1, .to = 1, .x = kJackdawTagX, .y = kJackdawTagY},
    {.name = "pt1", .from = 2, .to = 2, .x = kCx, .y = kCy}};
constexpr Block kUseItem13Blocks[] = {
    UseSpot{.child = "mc1", .item = kFreshLoaf, .form = UseForm::Instant, .done = 2},
    PickupSpot{.child = "pt1", .item = kMatchbox, .retires = 6}};
constexpr ZoomData kUseItem13{
    .frames = 2, .children = kUseItem13Children, .blocks = kUseItem13Blocks};

// The spot in the room picture, the skylight in the ceiling: item 36 used there adds hotspot 6 at
// use time; its overlay stays shown on the rest frame.
constexpr PlacementData kSpotForItem36Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kSkylightX, .y = kSkylightY},
    {.name = "d2", .from = 1, .to = 3, .x = kSkylightX, .y = kSkylightY}};
constexpr Block kSpotForItem36Blocks[] = {UseSpot{.child = "mc1",
                                                  .item = kCogWheel,
                                                  .form = UseForm::Instant,
                                                  .start = 3,
                                                  .effect = {.add = 6},
                                                  .done = 3}};
constexpr ZoomData kSpotForItem36{
    .frames = 3, .children = kSpotForItem36Children, .blocks = kSpotForItem36Blocks};

}  // namespace

// The room picture, the attic: each twin draws its place under its hotspot; hotspots 1 and 6
// draw the satchel on its rafter and the jackdaw on its nest themselves, for they go with what
// lies there. The spot in the ceiling is the skylight, and hotspot 6 lies in its opening; the
// jackdaw glints once the loaf is baked, until then its close-up only shows its tag.
constexpr HotspotData kHotspots[] = {
    {.number = 1, .area = {560, 64, 84, 110}, .zoom = &kUseItem37},
    {.number = 2, .area = {376, 258, 132, 92}, .zoom = &kDialLock},
    {.number = 3, .area = {176, 266, 132, 86}, .zoom = &kUseItem21},
    {.number = 4, .area = {652, 108, 76, 84}, .zoom = &kUseItem14},
    {.number = 5, .area = {526, 262, 118, 90}, .zoom = &kTwoStages},
    {.number = 6,
     .area = {250, 64, 118, 64},
     .zoom = &kUseItem13,
     .glintsOnce = {obj(kFreshLoaf)}}};
constexpr Twin kTwins[] = {{.name = "t2",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {puzzle(8)},
                            .child = "pt1",
                            .item = obj(kFrontDoorKey),
                            .area = {380, 250, 124, 100}},
                           {.name = "t3",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {open(10)},
                            .child = "pt2",
                            .item = black(3),
                            .area = {180, 260, 124, 96}},
                           {.name = "t4",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {hit(kScrewdriver)},
                            .child = "pt1",
                            .item = obj(kCrowbar),
                            .area = {656, 110, 68, 80}},
                           {.name = "t5",
                            .form = TwinForm::Chained,
                            .mirrors = {hit(kIronKey), hit(kScissors)},
                            .child = "pt1",
                            .item = obj(kDrawerKnob),
                            .area = {530, 262, 110, 90}}};
constexpr FreePickup kPickups[] = {{.item = kCorkscrew, .x = 200, .y = 410},
                                   {.item = kSweetTin, .x = 640, .y = 420}};
constexpr RoomSpotData kSpots[] = {{.name = "spot36", .content = &kSpotForItem36}};
constexpr RoomData kRoom7{
    .room = 7, .hotspots = kHotspots, .twins = kTwins, .pickups = kPickups, .spots = kSpots};

const RoomData& room7Content() { return kRoom7; }

}  // namespace sr::content
