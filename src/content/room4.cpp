// The content of room 4: its hotspots' zoom views, room twins, free pickups and spots. Room 4
// is where the three pieces of the counted item are laid down (hotspot 3).
#include "content/rooms.h"
#include "content/table.h"

namespace sr::content {

namespace {

// Each hint tag hangs beside the part it names, inside that part's touch area (the target's
// `hit` in its picture covers the tag too), so a tap on the tag is a tap on the place.
constexpr double kLampTagX = 545, kLampTagY = 245;
constexpr double kDiscTagX = 598, kDiscTagY = 178;
constexpr double kHoleTagX = 558, kHoleTagY = 250;

// Hotspot 1: the second place of the shared item 6; nothing is left behind. The hotspot stays
// until the dial lock of room 1 retires it.
constexpr PlacementData kUseItem6Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "d2", .from = 1, .to = 50, .x = 440, .y = 250},
    {.name = "hint", .from = 1, .to = 1, .x = kLampTagX, .y = kLampTagY},
    clueSpotAt(kPondPainting, 1, 51, 660, 390)};
constexpr Block kUseItem6Blocks[] = {UseSpot{.child = "mc1",
                                             .item = kMatchbox,
                                             .record = open(2),
                                             .sharedWith = {hit(kMatchbox)},
                                             .release = 50,
                                             .result = 51,
                                             .done = 51}};
constexpr ZoomData kUseItem6{
    .frames = 51, .children = kUseItem6Children, .blocks = kUseItem6Blocks};

// Hotspot 2: the five-dial lock.
constexpr PlacementData kDialLockChildren[] = {clueSpotAt(kStaffPlate, 1, 5, 660, 390)};
constexpr Block kDialLockBlocks[] = {DialLock{.lock = 4}};
constexpr ZoomData kDialLock{.frames = 5, .children = kDialLockChildren, .blocks = kDialLockBlocks};

// Hotspot 3: the holder of the counted item's three pieces; item 44 once it has closed. Each
// place shows where its piece goes (`place7` .. under `s7` ..); laid pieces stay in view with
// item 44.
constexpr PlacementData kPieceHolderChildren[] = {
    {.name = "place7", .from = 1, .to = 15, .x = 440, .y = 133},
    {.name = "place8", .from = 1, .to = 15, .x = 473, .y = 190},
    {.name = "place9", .from = 1, .to = 15, .x = 407, .y = 190},
    {.name = "s7", .from = 1, .to = 15, .x = 440, .y = 133},
    {.name = "s8", .from = 1, .to = 15, .x = 473, .y = 190},
    {.name = "s9", .from = 1, .to = 15, .x = 407, .y = 190},
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 171},
    {.name = "hint", .from = 1, .to = 1, .x = kDiscTagX, .y = kDiscTagY},
    clueSpotAt(kEmblemNote, 1, 15, 660, 390),
    {.name = "pt1", .from = 15, .to = 15, .x = 440, .y = 334}};
constexpr Block kPieceHolderBlocks[] = {
    Holder{.child = "mc1", .closing = 2, .release = 14, .done = 15},
    PickupSpot{.child = "pt1", .item = kCorkedBottle, .retires = 3}};
constexpr ZoomData kPieceHolder{
    .frames = 15, .children = kPieceHolderChildren, .blocks = kPieceHolderBlocks};

// Hotspot 4: item 24 lying there.
constexpr PlacementData kItem24Children[] = {
    {.name = "pt1", .from = 1, .to = 1, .x = 440, .y = 250}};
constexpr Block kItem24Blocks[] = {PickupSpot{.child = "pt1", .item = kPillTin, .retires = 4}};
constexpr ZoomData kItem24{.children = kItem24Children, .blocks = kItem24Blocks};

// Hotspot 5: item 25 used on `mc1`; item 26 is left behind.
constexpr PlacementData kUseItem25Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "d2", .from = 1, .to = 38, .x = 440, .y = 250},
    {.name = "hint", .from = 1, .to = 1, .x = kHoleTagX, .y = kHoleTagY},
    clueSpotAt(kMouseHoleScrap, 1, 39, 660, 390),
    {.name = "pt1", .from = 39, .to = 39, .x = 440, .y = 250}};
constexpr Block kUseItem25Blocks[] = {
    UseSpot{.child = "mc1", .item = kClockworkMouse, .release = 38, .result = 39, .done = 39},
    PickupSpot{.child = "pt1", .item = kLocket, .retires = 5}};
constexpr ZoomData kUseItem25{
    .frames = 39, .children = kUseItem25Children, .blocks = kUseItem25Blocks};

}  // namespace

// The room picture, the study: each twin draws its place under its hotspot (the emblem's
// reaches down to the shelf that slides out, the globe's to its base); item 60 lies on the rug.
constexpr HotspotData kHotspots[] = {
    {.number = 1, .area = {626, 136, 78, 118}, .zoom = &kUseItem6},
    {.number = 2, .area = {460, 252, 120, 66}, .zoom = &kDialLock},
    // The closed holder shows while item 44 lies in it.
    {.number = 3,
     .area = {200, 130, 104, 110},
     .zoom = &kPieceHolder,
     .lastLook = LastLook{.shown = black(9), .until = obj(kCorkedBottle)}},
    {.number = 4, .area = {668, 324, 86, 140}, .zoom = &kItem24},
    {.number = 5, .area = {334, 288, 64, 64}, .zoom = &kUseItem25}};
constexpr Twin kTwins[] = {
    {.name = "t1", .form = TwinForm::Done, .mirrors = {open(2)}, .area = {630, 140, 70, 112}},
    {.name = "t2",
     .form = TwinForm::DoneWithItem,
     .mirrors = {puzzle(4)},
     .child = "pt1",
     .item = obj(kOldPenny),
     .area = {440, 240, 140, 80}},
    {.name = "t3",
     .form = TwinForm::DoneWithItem,
     .mirrors = {black(9)},
     .child = "pt1",
     .item = obj(kCorkedBottle),
     .area = {190, 120, 124, 240}},
    {.name = "t4",
     .form = TwinForm::Item,
     .child = "pt1",
     .item = obj(kPillTin),
     .area = {670, 324, 80, 240}},
    {.name = "t5",
     .form = TwinForm::DoneWithItem,
     .mirrors = {hit(kClockworkMouse)},
     .child = "pt1",
     .item = obj(kLocket),
     .area = {336, 292, 60, 56}}};
constexpr FreePickup kPickups[] = {{.item = kDiamondKey, .x = 520, .y = 420}};
constexpr RoomData kRoom4{.room = 4, .hotspots = kHotspots, .twins = kTwins, .pickups = kPickups};

const RoomData& room4Content() { return kRoom4; }

}  // namespace sr::content
