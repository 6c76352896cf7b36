// The content of room 1: its hotspots' zoom views, room twins, free pickups and spots. Room 1
// holds the first dial lock (hotspot 6), whose opening retires the places of the shared item 6
// here and in room 4.
#include "content/rooms.h"
#include "content/table.h"

namespace sr::content {

namespace {

// Where the parts of a zoom view stand (stage coordinates).
constexpr double kTargetX = 440, kTargetY = 250;  // the use spot and what it leaves behind
// Each hint tag hangs beside the part it names, inside that part's touch area (the target's
// `hit` in its picture covers the tag too), so a tap on the tag is a tap on the place.
constexpr double kCandleTagX = 572, kCandleTagY = 292;
constexpr double kCabinetTagX = 500, kCabinetTagY = 300;
constexpr double kSlotTagX = 556, kSlotTagY = 262;
constexpr double kClockTagX = 530;
constexpr double kClueX = 200, kClueY = 190;
constexpr double kClockX = 440;  // the clock stands upright: its places one above the other

// Hotspot 1: the first place of the shared item 6; nothing is left behind. The hotspot stays
// until the dial lock of hotspot 6 retires it, so the lock's clues lie here.
constexpr PlacementData kUseItem6Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kTargetX, .y = kTargetY},
    {.name = "d2", .from = 1, .to = 49, .x = kTargetX, .y = kTargetY},
    {.name = "hint", .from = 1, .to = 1, .x = kCandleTagX, .y = kCandleTagY},
    clueSpotAt(kDresserPainting, 1, 50, 243, 190),
    clueSpotAt(kNightTreePainting, 1, 50, 637, 190)};
constexpr Block kUseItem6Blocks[] = {UseSpot{.child = "mc1",
                                             .item = kMatchbox,
                                             .sharedWith = {open(2)},
                                             .release = 49,
                                             .result = 50,
                                             .done = 50}};
constexpr ZoomData kUseItem6{
    .frames = 50, .children = kUseItem6Children, .blocks = kUseItem6Blocks};

// Hotspot 2: a lid that opens once, with item 1 inside.
constexpr PlacementData kOpenableWithItem1Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kTargetX, .y = kTargetY},
    {.name = "pt2", .from = 2, .to = 2, .x = kTargetX, .y = kTargetY}};
constexpr Block kOpenableWithItem1Blocks[] = {
    Openable{.child = "mc1", .flag = 1},
    PickupSpot{.child = "pt2", .item = kSewingTin, .retires = 2}};
constexpr ZoomData kOpenableWithItem1{
    .frames = 2, .children = kOpenableWithItem1Children, .blocks = kOpenableWithItem1Blocks};

// Hotspot 3: item 2 lying there.
constexpr PlacementData kItem2Children[] = {
    {.name = "pt2", .from = 1, .to = 1, .x = kTargetX, .y = kTargetY}};
constexpr Block kItem2Blocks[] = {PickupSpot{.child = "pt2", .item = kSplitLog, .retires = 3}};
constexpr ZoomData kItem2{.children = kItem2Children, .blocks = kItem2Blocks};

// Hotspot 4: items 7 (shared), 5 and 8 used in turn, then item 9 is left behind. Stage 1
// animates into stage 2 ("a2"); stage 2 is instant and shows stage 3 ("a3"); stage 3
// animates from "a4" into the result.
constexpr LabelData kThreeStagesLabels[] = {{"a2", 24}, {"a3", 25}, {"a4", 26}};
constexpr Keyframe kThreeStagesMotion[] = {{2, {.x = kClockX, .y = 160}},
                                           {11, {.x = kClockX, .y = 160, .rotation = 180}},
                                           {20, {.x = kClockX, .y = 160, .rotation = 360}}};
constexpr PlacementData kThreeStagesChildren[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kClockX, .y = 160},
    {.name = "d2", .from = 1, .to = 23, .x = kClockX, .y = 160, .keyframes = kThreeStagesMotion},
    {.name = "mc2", .from = 24, .to = 24, .x = kClockX, .y = 108},
    {.name = "d1", .from = 24, .to = 24, .x = kClockX, .y = 108},
    {.name = "mc3", .from = 25, .to = 25, .x = 426, .y = 272},
    {.name = "d3", .from = 25, .to = 45, .x = 426, .y = 272},
    {.name = "hint", .from = 1, .to = 1, .x = kClockTagX, .y = 200},
    {.name = "hint2", .from = 24, .to = 24, .x = kClockTagX, .y = 118},
    {.name = "hint3", .from = 25, .to = 25, .x = kClockTagX, .y = 282},
    clueSpotAt(kClockNote, 1, 46, kClueX, kClueY),
    {.name = "pt2", .from = 46, .to = 46, .x = kClockX, .y = 380}};
constexpr Block kThreeStagesBlocks[] = {
    UseSpot{.child = "mc1",
            .item = kButterflyWindingKey,
            .sharedWith = {open(4)},
            .release = 23,
            .done = "a2"},
    UseSpot{.child = "mc2",
            .item = kMinuteHand,
            .frame = "a2",
            .form = UseForm::Instant,
            .overlay = "d1",
            .start = "a3",
            .done = "a3"},
    UseSpot{.child = "mc3",
            .item = kClockWeight,
            .frame = "a3",
            .overlay = "d3",
            .start = "a4",
            .release = 45,
            .result = 46,
            .done = 46},
    PickupSpot{.child = "pt2", .item = kEmptyTorch, .retires = 4, .guarded = true}};
constexpr ZoomData kThreeStages{.frames = 46,
                                .labels = kThreeStagesLabels,
                                .children = kThreeStagesChildren,
                                .blocks = kThreeStagesBlocks};

// Hotspot 5: item 4 used on `mc1`; item 5 is left behind.
constexpr Keyframe kUseItem4Motion[] = {{2, {.x = kTargetX, .y = kTargetY}},
                                        {10, {.x = kTargetX, .y = kTargetY, .rotation = 90}}};
constexpr PlacementData kUseItem4Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kTargetX, .y = kTargetY},
    {.name = "d2", .from = 1, .to = 25, .x = kTargetX, .y = kTargetY, .keyframes = kUseItem4Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kCabinetTagX, .y = kCabinetTagY},
    {.name = "pt2", .from = 26, .to = 26, .x = kTargetX, .y = kTargetY}};
constexpr Block kUseItem4Blocks[] = {
    UseSpot{.child = "mc1", .item = kTasselKey, .release = 25, .result = 26, .done = 26},
    PickupSpot{.child = "pt2", .item = kMinuteHand, .retires = 5, .guarded = true}};
constexpr ZoomData kUseItem4{
    .frames = 26, .children = kUseItem4Children, .blocks = kUseItem4Blocks};

// Hotspot 6: the six-dial lock; its reward is piece 1 of the counted item.
constexpr Block kDialLockBlocks[] = {DialLock{.lock = 1}};
constexpr ZoomData kDialLock{.frames = 5, .blocks = kDialLockBlocks};

// Hotspot 7: item 23 used on `mc1`; item 33 is left behind.
constexpr Keyframe kUseItem23Motion[] = {{2, {.x = kTargetX, .y = kTargetY}},
                                         {8, {.x = kTargetX, .y = kTargetY + 24, .alpha = 0}}};
constexpr PlacementData kUseItem23Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kTargetX, .y = kTargetY},
    {.name = "d2",
     .from = 1,
     .to = 31,
     .x = kTargetX,
     .y = kTargetY,
     .keyframes = kUseItem23Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kSlotTagX, .y = kSlotTagY},
    clueSpotAt(kPrizeCard, 1, 32, kClueX, kClueY),
    {.name = "pt2", .from = 32, .to = 32, .x = kTargetX, .y = kTargetY}};
constexpr Block kUseItem23Blocks[] = {
    UseSpot{.child = "mc1", .item = kOldPenny, .release = 31, .result = 32, .done = 32},
    PickupSpot{.child = "pt2", .item = kBattery, .retires = 7}};
constexpr ZoomData kUseItem23{
    .frames = 32, .children = kUseItem23Children, .blocks = kUseItem23Blocks};

}  // namespace

// The room picture, the parlour: each twin lies under its hotspot and draws the place (the
// clock's twin reaches below the floor, so that the item it shows sits in the clock's base),
// and item 58 lies on the rug. The cabinet glints once its key is found, the bureau once both
// lights burn: before that their close-ups only show, by their tags, what they wait for.
constexpr HotspotData kHotspots[] = {
    {.number = 1, .area = {305, 64, 84, 88}, .zoom = &kUseItem6},
    {.number = 2, .area = {310, 350, 76, 80}, .zoom = &kOpenableWithItem1},
    {.number = 3, .area = {436, 300, 80, 66}, .zoom = &kItem2},
    {.number = 4, .area = {172, 64, 82, 288}, .zoom = &kThreeStages},
    {.number = 5, .area = {541, 88, 74, 248}, .zoom = &kUseItem4, .glintsOnce = {obj(kTasselKey)}},
    {.number = 6,
     .area = {624, 196, 112, 146},
     .zoom = &kDialLock,
     .glintsOnce = {open(2), hit(kMatchbox)}},
    {.number = 7, .area = {448, 130, 80, 72}, .zoom = &kUseItem23}};
constexpr Twin kTwins[] = {
    {.name = "t1", .form = TwinForm::Done, .mirrors = {hit(kMatchbox)}, .area = {305, 52, 84, 100}},
    {.name = "t2",
     .form = TwinForm::DoneWithItem,
     .mirrors = {open(1)},
     .child = "pt2",
     .item = obj(kSewingTin),
     .area = {310, 350, 76, 80}},
    {.name = "t3",
     .form = TwinForm::Item,
     .child = "pt2",
     .item = obj(kSplitLog),
     .area = {440, 306, 72, 60}},
    {.name = "t4",
     .form = TwinForm::Chained,
     .mirrors = {hit(kButterflyWindingKey), hit(kMinuteHand), hit(kClockWeight)},
     .child = "pt2",
     .item = obj(kEmptyTorch),
     .area = {176, 60, 74, 516}},
    {.name = "t5",
     .form = TwinForm::DoneWithItem,
     .mirrors = {hit(kTasselKey)},
     .child = "pt2",
     .item = obj(kMinuteHand),
     .area = {545, 92, 66, 240}},
    {.name = "t6",
     .form = TwinForm::DoneWithItem,
     .mirrors = {puzzle(1)},
     .child = "pt2",
     .item = black(1),
     .area = {628, 192, 104, 150}},
    {.name = "t7",
     .form = TwinForm::DoneWithItem,
     .mirrors = {hit(kOldPenny)},
     .child = "pt2",
     .item = obj(kBattery),
     .area = {452, 134, 72, 68}}};
constexpr FreePickup kPickups[] = {{.item = kSpyglass, .x = 560, .y = 418}};
constexpr RoomData kRoom1{.room = 1, .hotspots = kHotspots, .twins = kTwins, .pickups = kPickups};

const RoomData& room1Content() { return kRoom1; }

}  // namespace sr::content
