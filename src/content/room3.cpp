// The content of room 3: its hotspots' zoom views, room twins, free pickups and spots. Room 3
// holds the exit door (hotspot 5), which ends the game with item 41.
#include "content/rooms.h"
#include "content/table.h"

namespace sr::content {

namespace {

// Each hint tag hangs beside the part it names, inside that part's touch area (the target's
// `hit` in its picture covers the tag too), so a tap on the tag is a tap on the place.
constexpr double kStandTagX = 346, kStandTagY = 236;
constexpr double kDrawerTagX = 440, kDrawerTagY = 352;
constexpr double kDoorTagX = 490, kDoorTagY = 352;

// Hotspot 1: item 18 used on `mc1`; item 19 is left behind.
constexpr Keyframe kUseItem18Motion[] = {{2, {.x = 440, .y = 250}},
                                         {12, {.x = 440, .y = 330}},
                                         {16, {.x = 440, .y = 330}},
                                         {28, {.x = 440, .y = 190}}};
constexpr PlacementData kUseItem18Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "d2", .from = 1, .to = 30, .x = 440, .y = 250, .keyframes = kUseItem18Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kStandTagX, .y = kStandTagY},
    clueSpotAt(kUmbrellaStandLabel, 1, 31, 660, 390),
    {.name = "pt1", .from = 31, .to = 31, .x = 440, .y = 250}};
constexpr Block kUseItem18Blocks[] = {
    UseSpot{.child = "mc1", .item = kMagnetOnAString, .release = 30, .result = 31, .done = 31},
    PickupSpot{.child = "pt1", .item = kToolTin, .retires = 1}};
constexpr ZoomData kUseItem18{
    .frames = 31, .children = kUseItem18Children, .blocks = kUseItem18Blocks};

// Hotspot 2: the four-dial lock, with item 55 lying beside it on every frame. Whichever of
// items 55 and 20 (the lock's reward) is taken last retires the hotspot.
constexpr PlacementData kDialLockWith55Children[] = {
    {.name = "pt2", .from = 1, .to = 5, .x = 220, .y = 390},
    clueSpotAt(kStampedLetter, 1, 5, 660, 390)};
constexpr Block kDialLockWith55Blocks[] = {
    DialLock{.lock = 3}, PickupSpot{.child = "pt2",
                                    .item = kWoodenWalnut,
                                    .retires = 2,
                                    .retireIf = {obj(kWoodenWalnut), obj(kCrankArm)}}};
constexpr ZoomData kDialLockWith55{
    .frames = 5, .children = kDialLockWith55Children, .blocks = kDialLockWith55Blocks};

// Hotspot 3: the shared item 21 used on `mc1`; item 22 is left behind.
constexpr Keyframe kUseItem21Motion[] = {{2, {.x = 440, .y = 250}},
                                         {10, {.x = 440, .y = 250, .rotation = -25}},
                                         {20, {.x = 440, .y = 250, .rotation = -25}},
                                         {26, {.x = 440, .y = 250, .alpha = 0}}};
constexpr PlacementData kUseItem21Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "d2", .from = 1, .to = 40, .x = 440, .y = 250, .keyframes = kUseItem21Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kDrawerTagX, .y = kDrawerTagY},
    {.name = "pt1", .from = 41, .to = 41, .x = 440, .y = 250}};
constexpr Block kUseItem21Blocks[] = {UseSpot{.child = "mc1",
                                              .item = kOilCan,
                                              .sharedWith = {open(7), open(10)},
                                              .release = 40,
                                              .result = 41,
                                              .done = 41},
                                      PickupSpot{.child = "pt1", .item = kTorchBulb, .retires = 3}};
constexpr ZoomData kUseItem21{
    .frames = 41, .children = kUseItem21Children, .blocks = kUseItem21Blocks};

// Hotspot 4: piece 2 of the counted item.
constexpr PlacementData kPiece2Children[] = {
    {.name = "pt2", .from = 1, .to = 1, .x = 440, .y = 250}};
constexpr Block kPiece2Blocks[] = {PiecePickup{.child = "pt2", .place = 2, .retires = 4}};
constexpr ZoomData kPiece2{.children = kPiece2Children, .blocks = kPiece2Blocks};

// Hotspot 5: the exit door. Item 41 retires the hotspot at use time; the animation keeps input
// locked until the last frame ends the game.
constexpr Keyframe kExitDoorMotion[] = {{2, {.x = 486, .y = 263}},
                                        {8, {.x = 486, .y = 263, .rotation = 180}},
                                        {14, {.x = 486, .y = 263, .rotation = 360}}};
constexpr PlacementData kExitDoorChildren[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 486, .y = 263},
    {.name = "d2", .from = 1, .to = 31, .x = 486, .y = 263, .keyframes = kExitDoorMotion},
    {.name = "hint", .from = 1, .to = 1, .x = kDoorTagX, .y = kDoorTagY},
    clueSpotAt(kDoorCard, 1, 32, 660, 390)};
constexpr Block kExitDoorBlocks[] = {
    UseSpot{.child = "mc1", .item = kFrontDoorKey, .effect = {.retire = 5}, .done = 32},
    Finish{.frame = 32}};
constexpr ZoomData kExitDoor{
    .frames = 32, .children = kExitDoorChildren, .blocks = kExitDoorBlocks};

}  // namespace

// The room picture, the front hall: each twin draws its place under its hotspot (the umbrella
// stand's reaches out so that the tin it gives lies at its foot); item 12 lies on the radiator,
// item 4 on the doormat. The hall table glints once the oil can is found: until then its close-up
// only shows, by its tag, what it waits for.
constexpr HotspotData kHotspots[] = {
    {.number = 1, .area = {232, 188, 64, 164}, .zoom = &kUseItem18},
    {.number = 2, .area = {404, 114, 70, 108}, .zoom = &kDialLockWith55},
    {.number = 3, .area = {296, 222, 108, 126}, .zoom = &kUseItem21, .glintsOnce = {obj(kOilCan)}},
    {.number = 4, .area = {682, 150, 51, 198}, .zoom = &kPiece2},
    {.number = 5, .area = {540, 64, 140, 284}, .zoom = &kExitDoor}};
constexpr Twin kTwins[] = {{.name = "t1",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {hit(kMagnetOnAString)},
                            .child = "pt1",
                            .item = obj(kToolTin),
                            // the tool tin lies in its middle: on the stand
                            .area = {200, 156, 140, 260}},
                           {.name = "t2",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {puzzle(3)},
                            .child = "pt1",
                            .item = obj(kCrankArm),
                            .area = {408, 120, 64, 120}},
                           {.name = "t55",
                            .form = TwinForm::Item,
                            .child = "pt2",
                            .item = obj(kWoodenWalnut),
                            .area = {470, 150, 56, 56}},
                           {.name = "t3",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {hit(kOilCan)},
                            .child = "pt2",
                            .item = obj(kTorchBulb),
                            .area = {296, 250, 108, 70}},
                           {.name = "t4",
                            .form = TwinForm::Item,
                            .child = "pt2",
                            .item = black(2),
                            .area = {670, 150, 80, 80}},
                           {.name = "t5",
                            .form = TwinForm::Finishing,
                            .mirrors = {hit(kFrontDoorKey)},
                            .area = {540, 56, 140, 292}}};
constexpr FreePickup kPickups[] = {{.item = kLoafTinOfDough, .x = 468, .y = 254},
                                   {.item = kTasselKey, .x = 614, .y = 374}};
constexpr RoomData kRoom3{.room = 3, .hotspots = kHotspots, .twins = kTwins, .pickups = kPickups};

const RoomData& room3Content() { return kRoom3; }

}  // namespace sr::content
