// The content of room 6: its hotspots' zoom views, room twins, free pickups and spots. Room 6
// has no dial lock; hotspot 2 is retired by the dial lock of room 5, hotspots 3 and 5 by the
// dial lock of room 3, and opening hotspot 5 once is a precondition of that lock.
#include "content/rooms.h"
#include "content/table.h"

namespace sr::content {

namespace {

// Each hint tag hangs beside the part it names, inside that part's touch area (the target's
// `hit` in its picture covers the tag too), so a tap on the tag is a tap on the place.
constexpr double kDrawerTagX = 616, kDrawerTagY = 250;
constexpr double kLanternTagX = 322, kLanternTagY = 232;
constexpr double kChestTagX = 652, kChestTagY = 262;
constexpr double kHingeTagX = 300, kHingeTagY = 226;

// Hotspot 1: item 31 placed on `mc1` frees input after the fade and shows the shut lid
// (frame 2); opening the lid plays into item 32.
constexpr Keyframe kUseItem31ThenLidMotion[] = {{3, {.x = 440, .y = 250}},
                                                {12, {.x = 440, .y = 348}}};
constexpr PlacementData kUseItem31ThenLidChildren[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "d2", .from = 1, .to = 17, .x = 440, .y = 250, .keyframes = kUseItem31ThenLidMotion},
    {.name = "mc2", .from = 2, .to = 2, .x = 440, .y = 250},
    {.name = "hint", .from = 1, .to = 1, .x = kDrawerTagX, .y = kDrawerTagY},
    clueSpotAt(kChalkSketch, 1, 17, 200, 400),
    {.name = "pt1",
     .from = 17,
     .to = 17,
     .x = 440,
     .y = 275}};  // in the drawer, as the room has it
constexpr Block kUseItem31ThenLidBlocks[] = {
    UseSpot{.child = "mc1",
            .item = kDrawerKnob,
            .form = UseForm::Instant,
            .start = 2,
            .playOn = true,
            .done = 2},
    Openable{.child = "mc2",
             .flag = 22,
             .form = OpenForm::Animated,
             .frame = 2,
             .open = 3,
             .done = 17,
             .lock = 3,
             .release = 16,
             .result = 17},
    PickupSpot{.child = "pt1", .item = kBrassHook, .retires = 1}};
constexpr ZoomData kUseItem31ThenLid{
    .frames = 17, .children = kUseItem31ThenLidChildren, .blocks = kUseItem31ThenLidBlocks};

// Hotspot 2: item 59 used on `mc1`; nothing is left to take. The hotspot stays, showing the
// done frame, until the dial lock of room 5 retires it.
constexpr Keyframe kUseItem59Motion[] = {{2, {.x = 469, .y = 283}}, {14, {.x = 409, .y = 283}}};
constexpr PlacementData kUseItem59Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 409, .y = 283},
    {.name = "d2", .from = 1, .to = 89, .x = 409, .y = 283, .keyframes = kUseItem59Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kLanternTagX, .y = kLanternTagY},
    clueSpotAt(kGlassSlide, 1, 90, 200, 400)};
constexpr Block kUseItem59Blocks[] = {
    UseSpot{.child = "mc1", .item = kWorkingTorch, .release = 89, .result = 90, .done = 90}};
constexpr ZoomData kUseItem59{
    .frames = 90, .children = kUseItem59Children, .blocks = kUseItem59Blocks};

// Hotspot 3: item 34 used on `mc1`; item 35 is left behind.
constexpr Keyframe kUseItem34Motion[] = {{2, {.x = 440, .y = 250}},
                                         {6, {.x = 440, .y = 250, .rotation = -20}}};
constexpr PlacementData kUseItem34Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "d2", .from = 1, .to = 7, .x = 440, .y = 250, .keyframes = kUseItem34Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kChestTagX, .y = kChestTagY},
    {.name = "pt1", .from = 8, .to = 8, .x = 440, .y = 250}};
constexpr Block kUseItem34Blocks[] = {
    UseSpot{.child = "mc1", .item = kCrowbar, .release = 7, .result = 8, .done = 8},
    PickupSpot{.child = "pt1", .item = kParcel, .retires = 3}};
constexpr ZoomData kUseItem34{
    .frames = 8, .children = kUseItem34Children, .blocks = kUseItem34Blocks};

// Hotspot 4: the shared item 21 (its other places are hotspot 3 of room 3 and hotspot 3 of
// room 7), then a door that opens onto item 36.
constexpr LabelData kUseItem21ThenDoorLabels[] = {{"a2", 11}, {"a3", 12}};
// The can oils the top hinge, then the bottom one; each shines and drips once oiled.
constexpr Keyframe kOilCanMotion[] = {
    {2, {.x = 365, .y = 256}}, {5, {.x = 365, .y = 256}}, {6, {.x = 365, .y = 506}}};
constexpr PlacementData kUseItem21ThenDoorChildren[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 365, .y = 256},
    {.name = "d2", .from = 1, .to = 10, .x = 365, .y = 256, .keyframes = kOilCanMotion},
    {.name = "mc2", .from = 11, .to = 11, .x = 498, .y = 250},
    {.name = "hint", .from = 1, .to = 1, .x = kHingeTagX, .y = kHingeTagY},
    {.name = "pt1", .from = 19, .to = 19, .x = 440, .y = 250}};
constexpr Block kUseItem21ThenDoorBlocks[] = {
    UseSpot{.child = "mc1",
            .item = kOilCan,
            .record = open(7),
            .sharedWith = {hit(kOilCan), open(10)},
            .release = 10,
            .done = "a2"},
    Openable{.child = "mc2",
             .flag = 8,
             .form = OpenForm::Animated,
             .frame = "a2",
             .open = "a3",
             .done = 19,
             .lock = 12,
             .release = 18,
             .result = 19},
    PickupSpot{.child = "pt1", .item = kCogWheel, .retires = 4}};
constexpr ZoomData kUseItem21ThenDoor{.frames = 19,
                                      .labels = kUseItem21ThenDoorLabels,
                                      .children = kUseItem21ThenDoorChildren,
                                      .blocks = kUseItem21ThenDoorBlocks};

// Hotspot 5: a wall with writing; opening it once is recorded (flag 9).
constexpr PlacementData kSeenWallChildren[] = {clueSpotAt(kStampAlbumLeftPage, 1, 1, 330, 240),
                                               clueSpotAt(kStampAlbumRightPage, 1, 1, 550, 240)};
constexpr Block kSeenWallBlocks[] = {SeenMarker{.flag = 9}};
constexpr ZoomData kSeenWall{.children = kSeenWallChildren, .blocks = kSeenWallBlocks};

}  // namespace

// The room picture, the workshop: each twin draws its place under its hotspot (the lantern's
// reaches up the wall its light falls on); item 18 lies on the floor, item 49 on the stool. The
// tea chest glints once the crowbar is found, the iron cupboard once the oil can is: until then
// their close-ups only show, by their tags, what they wait for.
constexpr HotspotData kHotspots[] = {
    {.number = 1, .area = {366, 258, 108, 64}, .zoom = &kUseItem31ThenLid},
    {.number = 2, .area = {180, 170, 96, 178}, .zoom = &kUseItem59},
    {.number = 3, .area = {196, 380, 116, 72}, .zoom = &kUseItem34, .glintsOnce = {obj(kCrowbar)}},
    {.number = 4,
     .area = {596, 86, 128, 262},
     .zoom = &kUseItem21ThenDoor,
     .glintsOnce = {obj(kOilCan)}},
    {.number = 5, .area = {306, 64, 228, 122}, .zoom = &kSeenWall}};
constexpr Twin kTwins[] = {{.name = "t1",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {open(22)},
                            .child = "pt1",
                            .item = obj(kBrassHook),
                            .between = "d2",
                            .betweenIf = hit(kDrawerKnob),
                            .area = {370, 262, 100, 46}},
                           {.name = "t2",
                            .form = TwinForm::Done,
                            .mirrors = {hit(kWorkingTorch)},
                            .area = {176, 60, 130, 290}},
                           {.name = "t3",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {hit(kCrowbar)},
                            .child = "pt1",
                            .item = obj(kParcel),
                            .area = {196, 370, 110, 76}},
                           {.name = "t4",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {open(8)},
                            .child = "pt1",
                            .item = obj(kCogWheel),
                            .area = {600, 90, 120, 260}}};
constexpr FreePickup kPickups[] = {{.item = kMagnetOnAString, .x = 420, .y = 420},
                                   {.item = kNestingDoll, .x = 565, .y = 330}};
constexpr RoomData kRoom6{.room = 6, .hotspots = kHotspots, .twins = kTwins, .pickups = kPickups};

const RoomData& room6Content() { return kRoom6; }

}  // namespace sr::content
