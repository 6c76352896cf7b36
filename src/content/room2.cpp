// The content of room 2: its hotspots' zoom views, room twins, free pickups and spots. Every
// hotspot of room 2 is retired by its own pickup.
#include "content/rooms.h"
#include "content/table.h"

namespace sr::content {

namespace {

// Where the parts of a zoom view stand (stage coordinates).
constexpr double kTargetX = 440, kTargetY = 250;  // the use spot and what it leaves behind
// Each hint tag hangs beside the part it names, inside that part's touch area (the target's
// `hit` in its picture covers the tag too), so a tap on the tag is a tap on the place.
constexpr double kFireboxTagX = 478, kFireboxTagY = 178;
constexpr double kOvenTagX = 340, kOvenTagY = 300;
// Clue spots: clear of the notice on entering, and of a dial lock's hint and dials.
constexpr double kClueX = 200, kClueY = 360;

// Hotspots 1 and 5: a zoom view holding only a guarded pickup (item 10, item 14), which retires
// its hotspot.
constexpr PlacementData kItemLyingChildren[] = {
    {.name = "pt2", .from = 1, .to = 1, .x = kTargetX, .y = kTargetY}};
constexpr Block kItem10Blocks[] = {
    PickupSpot{.child = "pt2", .item = kToyWheels, .retires = 1, .guarded = true}};
constexpr ZoomData kItem10{.children = kItemLyingChildren, .blocks = kItem10Blocks};
constexpr Block kItem14Blocks[] = {
    PickupSpot{.child = "pt2", .item = kScrewdriver, .retires = 5, .guarded = true}};
constexpr ZoomData kItem14{.children = kItemLyingChildren, .blocks = kItem14Blocks};

// Hotspot 2: a lid that opens on every visit, with item 11 inside; nothing is recorded.
constexpr PlacementData kForgetfulWithItem11Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kTargetX, .y = kTargetY},
    {.name = "pt2", .from = 2, .to = 2, .x = kTargetX, .y = kTargetY}};
constexpr Block kForgetfulWithItem11Blocks[] = {
    Openable{.child = "mc1", .form = OpenForm::Forgetful},
    PickupSpot{.child = "pt2", .item = kSpyglassLens, .retires = 2, .guarded = true}};
constexpr ZoomData kForgetfulWithItem11{
    .frames = 2, .children = kForgetfulWithItem11Children, .blocks = kForgetfulWithItem11Blocks};

// Hotspot 3: item 2 used in stage 1 animates into stage 2 ("a2"); item 12 there plays at once,
// without a fade, from "a3" into the result with item 13.
constexpr LabelData kTwoStagesLabels[] = {{"a2", 44}, {"a3", 45}};
constexpr Keyframe kTwoStagesMotion[] = {
    {2, {.x = 366, .y = 151}},
    {12, {.x = 366, .y = 151, .scaleX = 0.6, .scaleY = 0.6, .alpha = 0}}};
constexpr PlacementData kTwoStagesChildren[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 366, .y = 151},
    {.name = "d2", .from = 1, .to = 43, .x = 366, .y = 151, .keyframes = kTwoStagesMotion},
    {.name = "mc2", .from = 44, .to = 44, .x = 458, .y = 298},
    {.name = "hint", .from = 1, .to = 1, .x = kFireboxTagX, .y = kFireboxTagY},
    {.name = "hint2", .from = 44, .to = 44, .x = kOvenTagX, .y = kOvenTagY},
    clueSpotAt(kBreadCard, 1, 65, kClueX, kClueY),
    {.name = "pt2", .from = 65, .to = 65, .x = 458, .y = 298}};
constexpr Block kTwoStagesBlocks[] = {
    UseSpot{.child = "mc1", .item = kSplitLog, .release = 43, .done = "a2"},
    UseSpot{.child = "mc2",
            .item = kLoafTinOfDough,
            .frame = "a2",
            .form = UseForm::Unfaded,
            .overlay = "",
            .start = "a3",
            .release = 64,
            .result = 65,
            .done = 65},
    PickupSpot{.child = "pt2", .item = kFreshLoaf, .retires = 3, .guarded = true}};
constexpr ZoomData kTwoStages{.frames = 65,
                              .labels = kTwoStagesLabels,
                              .children = kTwoStagesChildren,
                              .blocks = kTwoStagesBlocks};

// Hotspot 4: the four-dial lock; its reward is item 17. Its clue lies beside it.
constexpr PlacementData kDialLockChildren[] = {clueSpotAt(kSpongeCard, 1, 5, kClueX, kClueY)};
constexpr Block kDialLockBlocks[] = {DialLock{.lock = 2}};
constexpr ZoomData kDialLock{.frames = 5, .children = kDialLockChildren, .blocks = kDialLockBlocks};

}  // namespace

// The room picture, the kitchen: the twins of hotspots 3 to 5 lie under them and draw the
// range, the spice cabinet and the windowsill; items 15 and 16 lie on the floor.
constexpr HotspotData kHotspots[] = {
    {.number = 1, .area = {436, 342, 270, 64}, .zoom = &kItem10},
    {.number = 2, .area = {172, 50, 82, 292}, .zoom = &kForgetfulWithItem11},
    {.number = 3, .area = {356, 150, 150, 192}, .zoom = &kTwoStages},
    {.number = 4, .area = {656, 64, 90, 116}, .zoom = &kDialLock},
    {.number = 5, .area = {516, 140, 130, 64}, .zoom = &kItem14}};
constexpr Twin kTwins[] = {{.name = "t3",
                            .form = TwinForm::Chained,
                            .mirrors = {hit(kSplitLog), hit(kLoafTinOfDough)},
                            .child = "pt2",
                            .item = obj(kFreshLoaf),
                            .area = {360, 96, 146, 340}},
                           {.name = "t4",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {puzzle(2)},
                            .child = "pt1",
                            .item = obj(kTinMouse),
                            .area = {660, 60, 80, 120}},
                           {.name = "t5",
                            .form = TwinForm::Item,
                            .child = "pt2",
                            .item = obj(kScrewdriver),
                            .area = {530, 148, 110, 60}}};
constexpr FreePickup kPickups[] = {{.item = kBroom, .x = 300, .y = 390},
                                   {.item = kScissors, .x = 714, .y = 436}};
constexpr RoomData kRoom2{.room = 2, .hotspots = kHotspots, .twins = kTwins, .pickups = kPickups};

const RoomData& room2Content() { return kRoom2; }

}  // namespace sr::content
