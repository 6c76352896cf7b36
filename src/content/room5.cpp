// The content of room 5: its hotspots' zoom views, room twins, free pickups and spots. Its
// nine-dial lock retires hotspot 2 of room 6; the tap sequence of hotspot 3 opens the way to
// the dial lock of room 4, which in turn retires hotspot 3 here.
#include "content/rooms.h"
#include "content/table.h"

namespace sr::content {

namespace {

// Each hint tag hangs beside the part it names, inside that part's touch area (the target's
// `hit` in its picture covers the tag too), so a tap on the tag is a tap on the place.
constexpr double kMonkeyTagX = 546, kMonkeyTagY = 272;
constexpr double kMusicBoxTagX = 490, kMusicBoxTagY = 150;

// The music box's crank socket, where the crank goes in and is turned (stage coordinates).
constexpr double kCrankX = 488, kCrankY = 277;

// Hotspot 1: the nine-dial lock; its reward is item 27.
constexpr PlacementData kNineDialLockChildren[] = {clueSpotAt(kBedtimeNote, 1, 5, 200, 400)};
constexpr Block kNineDialLockBlocks[] = {DialLock{.lock = 6}};
constexpr ZoomData kNineDialLock{
    .frames = 5, .children = kNineDialLockChildren, .blocks = kNineDialLockBlocks};

// Hotspot 2: the shared item 7 (its other place is hotspot 4 of room 1); item 28 is left
// behind.
constexpr Keyframe kUseItem7Motion[] = {{2, {.x = 440, .y = 250}},
                                        {11, {.x = 440, .y = 250, .rotation = 360}}};
constexpr PlacementData kUseItem7Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "d2", .from = 1, .to = 22, .x = 440, .y = 250, .keyframes = kUseItem7Motion},
    {.name = "hint", .from = 1, .to = 1, .x = kMonkeyTagX, .y = kMonkeyTagY},
    clueSpotAt(kMonkeysPaper, 1, 23, 200, 400),
    {.name = "pt1", .from = 23, .to = 23, .x = 440, .y = 250}};
constexpr Block kUseItem7Blocks[] = {UseSpot{.child = "mc1",
                                             .item = kButterflyWindingKey,
                                             .record = open(4),
                                             .sharedWith = {hit(kButterflyWindingKey)},
                                             .release = 22,
                                             .result = 23,
                                             .done = 23},
                                     PickupSpot{.child = "pt1", .item = kDiaryKey, .retires = 2}};
constexpr ZoomData kUseItem7{
    .frames = 23, .children = kUseItem7Children, .blocks = kUseItem7Blocks};

// Hotspot 3: item 29 used on `mc1`, then four tap stages. The stages keep no record, so every
// visit after the use opens on "a2" and the player taps through all four again; the last one
// marks the sequence finished (flag 26) each time it plays. The hotspot stays until the dial
// lock of room 4 retires it.
constexpr LabelData kTapSequenceLabels[] = {
    {"a2", 35}, {"a3", 36}, {"a5", 73}, {"a7", 106}, {"a9", 143}};
constexpr Keyframe kTapSequenceMotion[] = {{2, {.x = kCrankX, .y = kCrankY}},
                                           {20, {.x = kCrankX, .y = kCrankY, .rotation = 360}}};
constexpr PlacementData kTapSequenceChildren[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = kCrankX, .y = kCrankY},
    {.name = "d2",
     .from = 1,
     .to = 34,
     .x = kCrankX,
     .y = kCrankY,
     .keyframes = kTapSequenceMotion},
    {.name = "mc2", .from = 35, .to = 35, .x = kCrankX, .y = kCrankY},
    {.name = "mc3", .from = 72, .to = 72, .x = kCrankX, .y = kCrankY},
    {.name = "mc4", .from = 105, .to = 105, .x = kCrankX, .y = kCrankY},
    {.name = "mc5", .from = 142, .to = 142, .x = kCrankX, .y = kCrankY},
    {.name = "hint", .from = 1, .to = 1, .x = kMusicBoxTagX, .y = kMusicBoxTagY},
    clueSpotAt(kSongSheet, 1, 176, 200, 400)};
constexpr Block kTapSequenceBlocks[] = {
    UseSpot{.child = "mc1", .item = kMusicBoxCrank, .release = 34, .done = "a2"},
    TapStage{.child = "mc2", .frame = "a2", .play = "a3", .lock = 36, .release = 71},
    TapStage{.child = "mc3", .frame = 72, .play = "a5", .lock = 73, .release = 104},
    TapStage{.child = "mc4", .frame = 105, .play = "a7", .lock = 106, .release = 141},
    TapStage{.child = "mc5", .frame = 142, .play = "a9", .release = 175},
    FrameCue{.frame = "a9", .sets = {open(26)}, .lock = true},
    FrameCue{.frame = 176, .stop = true}};
constexpr ZoomData kTapSequence{.frames = 176,
                                .labels = kTapSequenceLabels,
                                .children = kTapSequenceChildren,
                                .blocks = kTapSequenceBlocks};

// Hotspot 4: item 52 lying in place.
constexpr PlacementData kItem52Children[] = {
    {.name = "pt1", .from = 1, .to = 1, .x = 440, .y = 250}};
constexpr Block kItem52Blocks[] = {PickupSpot{.child = "pt1", .item = kClockSpring, .retires = 4}};
constexpr ZoomData kItem52{.children = kItem52Children, .blocks = kItem52Blocks};

// Hotspot 5: a box that opens at a tap, with item 30 inside.
constexpr PlacementData kBoxWith30Children[] = {
    {.name = "mc1", .from = 1, .to = 1, .x = 440, .y = 250},
    {.name = "pt1", .from = 2, .to = 2, .x = 440, .y = 250}};
constexpr Block kBoxWith30Blocks[] = {
    Openable{.child = "mc1", .flag = 6},
    PickupSpot{.child = "pt1", .item = kTinSteamEngine, .retires = 5}};
constexpr ZoomData kBoxWith30{
    .frames = 2, .children = kBoxWith30Children, .blocks = kBoxWith30Blocks};

}  // namespace

// The room picture, the playroom: each twin draws its place under its hotspot (the doll's
// house's is centred on its front door, the monkey's on the floor beside it, where the key
// lands); item 61 lies beside the rocking horse.
constexpr HotspotData kHotspots[] = {
    {.number = 1, .area = {172, 104, 150, 244}, .zoom = &kNineDialLock},
    {.number = 2, .area = {458, 262, 64, 92}, .zoom = &kUseItem7},
    {.number = 3, .area = {346, 226, 114, 80}, .zoom = &kTapSequence},
    {.number = 4, .area = {344, 64, 102, 64}, .zoom = &kItem52},
    {.number = 5, .area = {560, 262, 140, 86}, .zoom = &kBoxWith30}};
constexpr Twin kTwins[] = {{.name = "t1",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {puzzle(6)},
                            .child = "pt1",
                            .item = obj(kTackHammer),
                            .area = {175, 110, 144, 304}},
                           {.name = "t2",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {open(4)},
                            .child = "pt1",
                            .item = obj(kDiaryKey),
                            .area = {460, 250, 90, 110}},
                           {.name = "t3",
                            .form = TwinForm::Done,
                            .mirrors = {hit(kMusicBoxCrank)},
                            .area = {350, 226, 108, 76}},
                           {.name = "t4",
                            .form = TwinForm::Item,
                            .child = "pt1",
                            .item = obj(kClockSpring),
                            .area = {350, 60, 90, 60}},
                           {.name = "t5",
                            .form = TwinForm::DoneWithItem,
                            .mirrors = {open(6)},
                            .child = "pt1",
                            .item = obj(kTinSteamEngine),
                            .area = {560, 250, 140, 100}}};
constexpr FreePickup kPickups[] = {{.item = kPiggyBank, .x = 360, .y = 432}};
constexpr RoomData kRoom5{.room = 5, .hotspots = kHotspots, .twins = kTwins, .pickups = kPickups};

const RoomData& room5Content() { return kRoom5; }

}  // namespace sr::content
