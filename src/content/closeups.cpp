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
// The clue spot of a page (its name and symbol, `clueSymbol(page)`), on every frame of the
// close-up.
constexpr PlacementData clue(std::string_view spot, int frames) {
  return {.name = spot, .symbol = spot, .from = 1, .to = frames, .x = kClueX, .y = kClueY};
}
// The pickup of a close-up: the inspected item leaves the bar for the one taken out.
constexpr PickupSpot takeOut(int item, int inspected) {
  return {.child = "pt2", .item = item, .inspected = inspected};
}

// Page 2: item 42 used on item 44 lays item 43 bare.
constexpr PlacementData kCloseup44Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue("clue18", 2)};
constexpr Block kCloseup44Blocks[] = {
    UseSpot{.child = "mc1", .item = 42, .form = UseForm::Instant, .start = 2, .done = 2},
    takeOut(43, 44)};
constexpr ZoomData kCloseup44{
    .frames = 2, .children = kCloseup44Children, .blocks = kCloseup44Blocks};
// Page 3: item 35 opens on item 46.
constexpr PlacementData kCloseup35Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup35Blocks[] = {Openable{.child = "mc1", .flag = 11}, takeOut(46, 35)};
constexpr ZoomData kCloseup35{
    .frames = 2, .children = kCloseup35Children, .blocks = kCloseup35Blocks};
// Page 4: item 43 used on item 46, an animation, then item 47.
constexpr PlacementData kCloseup46Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 22),
                                                taken(23), clue("clue19", 23)};
constexpr Block kCloseup46Blocks[] = {
    UseSpot{.child = "mc1", .item = 43, .release = 22, .result = 23, .done = 23}, takeOut(47, 46)};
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
                                      takeOut(48, 49)};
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
                                     takeOut(50, 1)};
constexpr ZoomData kCloseup1{.frames = 9, .children = kCloseup1Children, .blocks = kCloseup1Blocks};
// Page 7: item 28 used on item 50; nothing to take, item 50 stays until its lock opens.
constexpr PlacementData kCloseup50Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 13),
                                                clue("clue20", 14)};
constexpr Block kCloseup50Blocks[] = {
    UseSpot{.child = "mc1", .item = 28, .release = 13, .result = 14, .done = 14}};
constexpr ZoomData kCloseup50{
    .frames = 14, .children = kCloseup50Children, .blocks = kCloseup50Blocks};
// Page 8: item 24 opens on item 51.
constexpr PlacementData kCloseup24Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup24Blocks[] = {Openable{.child = "mc1", .flag = 15}, takeOut(51, 24)};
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
                                                clue("clue21", 16)};
constexpr Block kCloseup17Blocks[] = {
    UseSpot{.child = "mc1", .item = 10, .form = UseForm::Instant, .start = 2, .done = 2},
    UseSpot{.child = "mc2",
            .item = 51,
            .frame = 2,
            .form = UseForm::Instant,
            .overlay = "d1",
            .start = 3,
            .done = 3},
    UseSpot{.child = "mc3",
            .item = 52,
            .frame = 3,
            .overlay = "d3",
            .start = 4,
            .release = 15,
            .result = 16,
            .done = 16},
    takeOut(25, 17)};
constexpr ZoomData kCloseup17{
    .frames = 16, .children = kCloseup17Children, .blocks = kCloseup17Blocks};
// Page 10: item 53 opens on item 54.
constexpr PlacementData kCloseup53Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup53Blocks[] = {Openable{.child = "mc1", .flag = 16}, takeOut(54, 53)};
constexpr ZoomData kCloseup53{
    .frames = 2, .children = kCloseup53Children, .blocks = kCloseup53Blocks};
// Page 11: item 55 opens on item 56.
constexpr PlacementData kCloseup55Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup55Blocks[] = {Openable{.child = "mc1", .flag = 17}, takeOut(56, 55)};
constexpr ZoomData kCloseup55{
    .frames = 2, .children = kCloseup55Children, .blocks = kCloseup55Blocks};
// Page 12: items 56 and 54 used on item 20; the second plays on with input free.
constexpr PlacementData kCloseup20Children[] = {target("mc1", 0, 1, 1),
                                                overlay("d2", 0, 1, 1),
                                                target("mc2", 1, 2, 2),
                                                overlay("d1", 1, 2, 33),
                                                taken(34),
                                                clue("clue22", 34)};
constexpr Block kCloseup20Blocks[] = {
    UseSpot{.child = "mc1", .item = 56, .form = UseForm::Instant, .start = 2, .done = 2},
    UseSpot{.child = "mc2",
            .item = 54,
            .frame = 2,
            .form = UseForm::Instant,
            .overlay = "d1",
            .start = 3,
            .playOn = true,
            .release = 33,
            .result = 34,
            .done = 34},
    takeOut(29, 20)};
constexpr ZoomData kCloseup20{
    .frames = 34, .children = kCloseup20Children, .blocks = kCloseup20Blocks};
// Page 13: item 32 used on item 15 lays item 37 bare.
constexpr PlacementData kCloseup15Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue("clue23", 2)};
constexpr Block kCloseup15Blocks[] = {
    UseSpot{.child = "mc1", .item = 32, .form = UseForm::Instant, .start = 2, .done = 2},
    takeOut(37, 15)};
constexpr ZoomData kCloseup15{
    .frames = 2, .children = kCloseup15Children, .blocks = kCloseup15Blocks};
// Page 14: item 38 opens on item 57.
constexpr PlacementData kCloseup38Children[] = {target("mc1", 0, 1, 1), taken(2)};
constexpr Block kCloseup38Blocks[] = {Openable{.child = "mc1", .flag = 25}, takeOut(57, 38)};
constexpr ZoomData kCloseup38{
    .frames = 2, .children = kCloseup38Children, .blocks = kCloseup38Blocks};
// Page 15: items 11 and 57 used on item 58, then it opens, and a tap shows its last
// stage, which the dial lock of room 7 needs; nothing to take.
constexpr LabelData kCloseup58Labels[] = {{"a2", 12}, {"a3", 13}, {"b1", 24},
                                          {"b2", 25}, {"a4", 41}, {"a5", 42}};
constexpr PlacementData kCloseup58Children[] = {target("mc1", 0, 1, 1),   overlay("d2", 0, 1, 11),
                                                target("mc2", 1, 12, 12), overlay("d1", 1, 12, 23),
                                                target("mc4", 1, 24, 24), target("mc3", 2, 41, 41),
                                                clue("clue24", 42)};
constexpr Block kCloseup58Blocks[] = {
    UseSpot{.child = "mc1", .item = 11, .release = 11, .done = "a2"},
    UseSpot{.child = "mc2",
            .item = 57,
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
                                              .item = 14,
                                              .record = open(18),
                                              .sharedWith = {hit(14)},
                                              .release = 64,
                                              .result = 65,
                                              .done = 65},
                                      takeOut(8, 30)};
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
                                               clue("clue26", 34)};
constexpr Block kCloseup9Blocks[] = {
    UseSpot{.child = "mc1", .item = 22, .hideIcon = true, .release = 15, .done = "a2"},
    FrameCue{.frame = 2, .lock = true},
    UseSpot{.child = "mc2",
            .item = 33,
            .frame = "a2",
            .overlay = "d1",
            .start = "a3",
            .hideIcon = true,
            .release = 33,
            .result = 34,
            .done = 34},
    takeOut(59, 9)};
constexpr ZoomData kCloseup9{.frames = 34,
                             .labels = kCloseup9Labels,
                             .children = kCloseup9Children,
                             .blocks = kCloseup9Blocks};
// Page 18: item 60 used on item 19 lays item 21 bare.
constexpr PlacementData kCloseup19Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue("clue27", 2)};
constexpr Block kCloseup19Blocks[] = {UseSpot{.child = "mc1",
                                              .item = 60,
                                              .form = UseForm::Instant,
                                              .start = 2,
                                              .hideIcon = true,
                                              .done = 2},
                                      takeOut(21, 19)};
constexpr ZoomData kCloseup19{
    .frames = 2, .children = kCloseup19Children, .blocks = kCloseup19Blocks};
// Page 19: item 27 used on item 61 lays item 40 bare.
constexpr PlacementData kCloseup61Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 1),
                                                taken(2), clue("clue28", 2)};
constexpr Block kCloseup61Blocks[] = {UseSpot{.child = "mc1",
                                              .item = 27,
                                              .form = UseForm::Instant,
                                              .start = 2,
                                              .hideIcon = true,
                                              .done = 2},
                                      takeOut(40, 61)};
constexpr ZoomData kCloseup61{
    .frames = 2, .children = kCloseup61Children, .blocks = kCloseup61Blocks};
// Page 20: item 26 opens, which the dial lock of room 3 needs; nothing to take.
constexpr PlacementData kCloseup26Children[] = {target("mc1", 0, 1, 1)};
constexpr Block kCloseup26Blocks[] = {Openable{.child = "mc1", .flag = 21}};
constexpr ZoomData kCloseup26{
    .frames = 2, .children = kCloseup26Children, .blocks = kCloseup26Blocks};
// Page 21: item 48 used on item 47, an animation, then item 7.
constexpr PlacementData kCloseup47Children[] = {target("mc1", 0, 1, 1), overlay("d2", 0, 1, 19),
                                                taken(20), clue("clue29", 20)};
constexpr Block kCloseup47Blocks[] = {
    UseSpot{.child = "mc1", .item = 48, .release = 19, .result = 20, .done = 20}, takeOut(7, 47)};
constexpr ZoomData kCloseup47{
    .frames = 20, .children = kCloseup47Children, .blocks = kCloseup47Blocks};

constexpr Closeup kCloseups[] = {
    {44, &kCloseup44}, {35, &kCloseup35}, {46, &kCloseup46}, {49, &kCloseup49}, {1, &kCloseup1},
    {50, &kCloseup50}, {24, &kCloseup24}, {17, &kCloseup17}, {53, &kCloseup53}, {55, &kCloseup55},
    {20, &kCloseup20}, {15, &kCloseup15}, {38, &kCloseup38}, {58, &kCloseup58}, {30, &kCloseup30},
    {9, &kCloseup9},   {19, &kCloseup19}, {61, &kCloseup61}, {26, &kCloseup26}, {47, &kCloseup47}};

}  // namespace

std::span<const Closeup> closeupTables() { return kCloseups; }

}  // namespace sr::content
