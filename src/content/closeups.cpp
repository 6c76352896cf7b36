// The twenty item close-ups of the inspection panel, as tables of the content format's blocks. Each
// close-up's frame-1 cue moves it to the stage its records give; every use consumes the item
// used (but shared item 14); a pickup takes an item out of the inspected one, which leaves
// the bar, and closes the panel.
#include "content/closeups.h"

#include <string_view>

namespace sr::content {

namespace {

// Where the parts of a close-up stand (stage coordinates): the inspected item lies on the
// left (the panel draws it), the tap targets in a column beside it, the item taken out on the
// right, the clue spot below it.
constexpr double kTargetX = 490;
constexpr double kTargetY[] = {150, 270, 390};  // first, second and third stage
constexpr double kPickupX = 680, kPickupY = 250;
constexpr double kClueX = 680, kClueY = 420;

// A tap target in row 0, 1 or 2 of the column beside the item, on frames from..to.
constexpr PlacementData target(std::string_view name, int row, int from, int to) {
  return {.name = name, .from = from, .to = to, .x = kTargetX, .y = kTargetY[row]};
}
// A use spot's overlay lies over its target.
constexpr PlacementData overlay(std::string_view name, int row, int from, int to) {
  return target(name, row, from, to);
}
// The item taken out, lying on one frame.
constexpr PlacementData taken(int frame) {
  return {.name = "pt2", .from = frame, .to = frame, .x = kPickupX, .y = kPickupY};
}
// The clue spot of a page, on every frame of the close-up.
constexpr PlacementData clue(CluePage page, int frames) {
  return clueSpotAt(page, 1, frames, kClueX, kClueY);
}
// The pickup of a close-up: the inspected item leaves the bar for the one taken out.
constexpr PickupSpot takeOut(int item, int inspected) {
  return {.child = "pt2", .item = item, .inspected = inspected};
}

// Page 2: item 42 used on item 44 lays item 43 bare.
constexpr PlacementData kCloseup44Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue(kBottleLabel, 2)};
constexpr Block kCloseup44Blocks[] = {
    UseSpot{.child = "mc1", .item = kCorkscrew, .form = UseForm::Instant, .start = 2, .done = 2},
    takeOut(kTinySilverKey, kCorkedBottle)};
constexpr ZoomData kCloseup44{
    .frames = 2, .children = kCloseup44Children, .blocks = kCloseup44Blocks};
// Page 3: item 35 opens on item 46.
constexpr PlacementData kCloseup35Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup35Blocks[] = {Openable{.child = "mc1", .flag = 11},
                                      takeOut(kIronCasket, kParcel)};
constexpr ZoomData kCloseup35{
    .frames = 2, .children = kCloseup35Children, .blocks = kCloseup35Blocks};
// Page 4: item 43 used on item 46, an animation, then item 47.
constexpr PlacementData kCloseup46Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 22),
                                                taken(23), clue(kCasketLabel, 23)};
constexpr Block kCloseup46Blocks[] = {
    UseSpot{.child = "mc1", .item = kTinySilverKey, .release = 22, .result = 23, .done = 23},
    takeOut(kKeyStem, kIronCasket)};
constexpr ZoomData kCloseup46{
    .frames = 23, .children = kCloseup46Children, .blocks = kCloseup46Blocks};
// Page 5: item 49 opens at once, then its inner part opens with an animation: item 48.
constexpr PlacementData kCloseup49Children[] = {target("mc1", 0, 1, 1), target("mc2", 1, 2, 2),
                                                taken(26)};
constexpr Block kCloseup49Blocks[] = {Openable{.child = "mc1", .flag = 12},
                                      Openable{.child = "mc2",
                                               .flag = 13,
                                               .form = OpenForm::Animated,
                                               .frame = 2,
                                               .open = 3,
                                               .done = 26,
                                               .lock = 3,
                                               .release = 25,
                                               .result = 26},
                                      takeOut(kButterflyHandle, kNestingDoll)};
constexpr ZoomData kCloseup49{
    .frames = 26, .children = kCloseup49Children, .blocks = kCloseup49Blocks};
// Page 6: item 1 opens with an animation: item 50.
constexpr PlacementData kCloseup1Children[] = {target("mc1", 0, 1, 1), taken(9)};
constexpr Block kCloseup1Blocks[] = {Openable{.child = "mc1",
                                              .flag = 14,
                                              .form = OpenForm::Animated,
                                              .open = 2,
                                              .done = 9,
                                              .lock = 2,
                                              .release = 8,
                                              .result = 9},
                                     takeOut(kDiary, kSewingTin)};
constexpr ZoomData kCloseup1{.frames = 9, .children = kCloseup1Children, .blocks = kCloseup1Blocks};
// Page 7: item 28 used on item 50; nothing to take, item 50 stays until its lock opens.
constexpr PlacementData kCloseup50Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 13),
                                                clue(kShoppingSlip, 14)};
constexpr Block kCloseup50Blocks[] = {
    UseSpot{.child = "mc1", .item = kDiaryKey, .release = 13, .result = 14, .done = 14}};
constexpr ZoomData kCloseup50{
    .frames = 14, .children = kCloseup50Children, .blocks = kCloseup50Blocks};
// Page 8: item 24 opens on item 51.
constexpr PlacementData kCloseup24Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup24Blocks[] = {Openable{.child = "mc1", .flag = 15},
                                      takeOut(kMouseTail, kPillTin)};
constexpr ZoomData kCloseup24{
    .frames = 2, .children = kCloseup24Children, .blocks = kCloseup24Blocks};
// Page 9: items 10, 51 and 52 used on item 17 in turn; the last with an animation.
constexpr PlacementData kCloseup17Children[] = {target("mc1", 0, 1, 1),
                                                overlay("d2", 0, 1, 1),
                                                target("mc2", 1, 2, 2),
                                                overlay("d1", 1, 2, 2),
                                                target("mc3", 2, 3, 3),
                                                overlay("d3", 2, 3, 15),
                                                taken(16),
                                                clue(kMouseTag, 16)};
constexpr Block kCloseup17Blocks[] = {
    UseSpot{.child = "mc1", .item = kToyWheels, .form = UseForm::Instant, .start = 2, .done = 2},
    UseSpot{.child = "mc2",
            .item = kMouseTail,
            .frame = 2,
            .form = UseForm::Instant,
            .overlay = "d1",
            .start = 3,
            .done = 3},
    UseSpot{.child = "mc3",
            .item = kClockSpring,
            .frame = 3,
            .overlay = "d3",
            .start = 4,
            .release = 15,
            .result = 16,
            .done = 16},
    takeOut(kClockworkMouse, kTinMouse)};
constexpr ZoomData kCloseup17{
    .frames = 16, .children = kCloseup17Children, .blocks = kCloseup17Blocks};
// Page 10: item 53 opens on item 54.
constexpr PlacementData kCloseup53Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup53Blocks[] = {Openable{.child = "mc1", .flag = 16},
                                      takeOut(kBrassScrew, kSweetTin)};
constexpr ZoomData kCloseup53{
    .frames = 2, .children = kCloseup53Children, .blocks = kCloseup53Blocks};
// Page 11: item 55 opens on item 56.
constexpr PlacementData kCloseup55Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup55Blocks[] = {Openable{.child = "mc1", .flag = 17},
                                      takeOut(kRedGrip, kWoodenWalnut)};
constexpr ZoomData kCloseup55{
    .frames = 2, .children = kCloseup55Children, .blocks = kCloseup55Blocks};
// Page 12: items 56 and 54 used on item 20; the second plays on with input free.
constexpr PlacementData kCloseup20Children[] = {target("mc1", 0, 1, 1),
                                                overlay("d2", 0, 1, 1),
                                                target("mc2", 1, 2, 2),
                                                overlay("d1", 1, 2, 33),
                                                taken(34),
                                                clue(kCrankTag, 34)};
constexpr Block kCloseup20Blocks[] = {
    UseSpot{.child = "mc1", .item = kRedGrip, .form = UseForm::Instant, .start = 2, .done = 2},
    UseSpot{.child = "mc2",
            .item = kBrassScrew,
            .frame = 2,
            .form = UseForm::Instant,
            .overlay = "d1",
            .start = 3,
            .playOn = true,
            .release = 33,
            .result = 34,
            .done = 34},
    takeOut(kMusicBoxCrank, kCrankArm)};
constexpr ZoomData kCloseup20{
    .frames = 34, .children = kCloseup20Children, .blocks = kCloseup20Blocks};
// Page 13: item 32 used on item 15 lays item 37 bare.
constexpr PlacementData kCloseup15Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue(kBroomTag, 2)};
constexpr Block kCloseup15Blocks[] = {
    UseSpot{.child = "mc1", .item = kBrassHook, .form = UseForm::Instant, .start = 2, .done = 2},
    takeOut(kHookedBroom, kBroom)};
constexpr ZoomData kCloseup15{
    .frames = 2, .children = kCloseup15Children, .blocks = kCloseup15Blocks};
// Page 14: item 38 opens on item 57.
constexpr PlacementData kCloseup38Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup38Blocks[] = {Openable{.child = "mc1", .flag = 25},
                                      takeOut(kEyepiece, kSatchel)};
constexpr ZoomData kCloseup38{
    .frames = 2, .children = kCloseup38Children, .blocks = kCloseup38Blocks};
// Page 15: items 11 and 57 used on item 58, then it opens, and a tap shows its last
// stage, which the dial lock of room 7 needs; nothing to take.
constexpr LabelData kCloseup58Labels[] = {{"a2", 12}, {"a3", 13}, {"b1", 24},
                                          {"b2", 25}, {"a4", 41}, {"a5", 42}};
constexpr PlacementData kCloseup58Children[] = {target("mc1", 0, 1, 1),   overlay("d2", 0, 1, 11),
                                                target("mc2", 1, 12, 12), overlay("d1", 1, 12, 23),
                                                target("mc4", 1, 24, 24), target("mc3", 2, 41, 41),
                                                clue(kStarMap, 42)};
constexpr Block kCloseup58Blocks[] = {
    UseSpot{.child = "mc1", .item = kSpyglassLens, .release = 11, .done = "a2"},
    UseSpot{.child = "mc2",
            .item = kEyepiece,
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
    FrameCue{.frame = "a5", .sets = {open(24)}, .stop = true}};
constexpr ZoomData kCloseup58{.frames = 42,
                              .labels = kCloseup58Labels,
                              .children = kCloseup58Children,
                              .blocks = kCloseup58Blocks};
// Page 16: shared item 14 used on item 30 (it stays until its place in room 7 is done
// too): item 8.
constexpr PlacementData kCloseup30Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 64),
                                                taken(65)};
constexpr Block kCloseup30Blocks[] = {UseSpot{.child = "mc1",
                                              .item = kScrewdriver,
                                              .record = open(18),
                                              .sharedWith = {hit(kScrewdriver)},
                                              .release = 64,
                                              .result = 65,
                                              .done = 65},
                                      takeOut(kClockWeight, kTinSteamEngine)};
constexpr ZoomData kCloseup30{
    .frames = 65, .children = kCloseup30Children, .blocks = kCloseup30Blocks};
// Page 17: items 22 and 33 used on item 9, each with an animation; its icon fades out
// instead of being deselected: item 59.
constexpr LabelData kCloseup9Labels[] = {{"a2", 16}, {"a3", 17}};
constexpr PlacementData kCloseup9Children[] = {target("mc1", 0, 1, 1),
                                               overlay("d2", 0, 1, 15),
                                               target("mc2", 1, 16, 16),
                                               overlay("d1", 1, 16, 33),
                                               taken(34),
                                               clue(kTorchLabel, 34)};
constexpr Block kCloseup9Blocks[] = {
    UseSpot{.child = "mc1", .item = kTorchBulb, .hideIcon = true, .release = 15, .done = "a2"},
    FrameCue{.frame = 2, .lock = true},
    UseSpot{.child = "mc2",
            .item = kBattery,
            .frame = "a2",
            .overlay = "d1",
            .start = "a3",
            .hideIcon = true,
            .release = 33,
            .result = 34,
            .done = 34},
    takeOut(kWorkingTorch, kEmptyTorch)};
constexpr ZoomData kCloseup9{.frames = 34,
                             .labels = kCloseup9Labels,
                             .children = kCloseup9Children,
                             .blocks = kCloseup9Blocks};
// Page 18: item 60 used on item 19 lays item 21 bare.
constexpr PlacementData kCloseup19Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue(kTinSticker, 2)};
constexpr Block kCloseup19Blocks[] = {UseSpot{.child = "mc1",
                                              .item = kDiamondKey,
                                              .form = UseForm::Instant,
                                              .start = 2,
                                              .hideIcon = true,
                                              .done = 2},
                                      takeOut(kOilCan, kToolTin)};
constexpr ZoomData kCloseup19{
    .frames = 2, .children = kCloseup19Children, .blocks = kCloseup19Blocks};
// Page 19: item 27 used on item 61 lays item 40 bare.
constexpr PlacementData kCloseup61Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue(kPigsCollar, 2)};
constexpr Block kCloseup61Blocks[] = {UseSpot{.child = "mc1",
                                              .item = kTackHammer,
                                              .form = UseForm::Instant,
                                              .start = 2,
                                              .hideIcon = true,
                                              .done = 2},
                                      takeOut(kIronKey, kPiggyBank)};
constexpr ZoomData kCloseup61{
    .frames = 2, .children = kCloseup61Children, .blocks = kCloseup61Blocks};
// Page 20: item 26 opens, which the dial lock of room 3 needs; nothing to take.
constexpr PlacementData kCloseup26Children[] = {target("mc1", 0, 1, 1)};
constexpr Block kCloseup26Blocks[] = {Openable{.child = "mc1", .flag = 21}};
constexpr ZoomData kCloseup26{
    .frames = 2, .children = kCloseup26Children, .blocks = kCloseup26Blocks};
// Page 21: item 48 used on item 47, an animation, then item 7.
constexpr PlacementData kCloseup47Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 19),
                                                taken(20), clue(kStemTag, 20)};
constexpr Block kCloseup47Blocks[] = {
    UseSpot{.child = "mc1", .item = kButterflyHandle, .release = 19, .result = 20, .done = 20},
    takeOut(kButterflyWindingKey, kKeyStem)};
constexpr ZoomData kCloseup47{
    .frames = 20, .children = kCloseup47Children, .blocks = kCloseup47Blocks};

constexpr Closeup kCloseups[] = {
    {kCorkedBottle, &kCloseup44}, {kParcel, &kCloseup35},   {kIronCasket, &kCloseup46},
    {kNestingDoll, &kCloseup49},  {kSewingTin, &kCloseup1}, {kDiary, &kCloseup50},
    {kPillTin, &kCloseup24},      {kTinMouse, &kCloseup17}, {kSweetTin, &kCloseup53},
    {kWoodenWalnut, &kCloseup55}, {kCrankArm, &kCloseup20}, {kBroom, &kCloseup15},
    {kSatchel, &kCloseup38},      {kSpyglass, &kCloseup58}, {kTinSteamEngine, &kCloseup30},
    {kEmptyTorch, &kCloseup9},    {kToolTin, &kCloseup19},  {kPiggyBank, &kCloseup61},
    {kLocket, &kCloseup26},       {kKeyStem, &kCloseup47}};

}  // namespace

std::span<const Closeup> closeupTables() { return kCloseups; }

}  // namespace sr::content
