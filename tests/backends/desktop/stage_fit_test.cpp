// The stage in a window: stretched, or with bands when the proportions are kept, none in a
// portrait window, and window points mapped to stage points (nothing in a band, nothing in a
// portrait window).
#include "backends/desktop/stage_fit.h"

#include <gtest/gtest.h>

namespace sr::desktop {
namespace {

// Two tables drive two tests: one gives fitStage() a window size and the keep flag and expects a
// rectangle, the other gives toStage() a rectangle and a window point and expects a stage point or
// none. The stage measures 800 x 480 in its own points. The rectangles of the second table are
// written by hand, so the mapping is tested without relying on fitStage().
struct FitCase {
  const char* what;
  double width, height;
  bool keep;
  StageFit expected;
};

// With proportions kept, the smaller of the two scales wins and the rest is split evenly: 2000 x
// 600 allows 2.5 across and 1.25 down, so the stage is 1000 x 600 with 500 on each side. A square
// window still shows the stage.
const FitCase kFits[] = {
    {"stretched over the starting window", 1600, 960, false, {0, 0, 1600, 960}},
    {"stretched over a wide window", 2000, 600, false, {0, 0, 2000, 600}},
    {"stretched over a square window", 700, 700, false, {0, 0, 700, 700}},
    {"kept in a window of the stage's shape: no bands", 1600, 960, true, {0, 0, 1600, 960}},
    {"kept in a wide window: bands left and right", 2000, 600, true, {500, 0, 1000, 600}},
    {"kept in a narrower window: bands above and below", 1000, 700, true, {0, 50, 1000, 600}},
    {"kept in a square window: bands above and below", 800, 800, true, {0, 160, 800, 480}},
    {"a portrait window shows no stage", 600, 1000, false, {0, 0, 0, 0}},
    {"a portrait window shows no stage, proportions kept", 800, 1000, true, {0, 0, 0, 0}},
    {"a window one pixel taller than wide is portrait", 960, 961, false, {0, 0, 0, 0}},
    {"a window of no area", 0, 960, true, {0, 0, 0, 0}},
    {"a window of negative size", -5, -5, false, {0, 0, 0, 0}},
};

TEST(StageFit, FitsTheStageToTheWindow) {
  for (const FitCase& c : kFits) {
    StageFit fit = fitStage(c.width, c.height, c.keep);
    EXPECT_DOUBLE_EQ(fit.x, c.expected.x) << c.what;
    EXPECT_DOUBLE_EQ(fit.y, c.expected.y) << c.what;
    EXPECT_DOUBLE_EQ(fit.width, c.expected.width) << c.what;
    EXPECT_DOUBLE_EQ(fit.height, c.expected.height) << c.what;
  }
}

// For a point off the stage, stageX and stageY are fillers that the test does not compare.
struct PointCase {
  const char* what;
  StageFit fit;
  double x, y;
  bool onStage;
  double stageX, stageY;
};

// A point maps by subtracting the fit's corner and dividing by each axis's scale: 1000, 150 in a
// 2000 x 600 fit gives 1000 / 2.5 = 400 and 150 / 1.25 = 120. Left and top edges belong to the
// stage, the right edge does not: with bands, x = 500 is on it and x = 1500 is off.
const PointCase kPoints[] = {
    {"stretched: the window's centre", {0, 0, 1600, 960}, 800, 480, true, 400, 240},
    {"stretched: the top left corner", {0, 0, 1600, 960}, 0, 0, true, 0, 0},
    {"stretched unevenly: each axis by its own scale",
     {0, 0, 2000, 600},
     1000,
     150,
     true,
     400,
     120},
    {"stretched: the right edge is off the stage", {0, 0, 1600, 960}, 1600, 100, false, 0, 0},
    {"stretched: off the window", {0, 0, 1600, 960}, -1, 100, false, 0, 0},
    {"bands: the stage's top left", {500, 0, 1000, 600}, 500, 0, true, 0, 0},
    {"bands: inside, scaled evenly", {500, 0, 1000, 600}, 1000, 300, true, 400, 240},
    {"bands: in the left band", {500, 0, 1000, 600}, 499, 300, false, 0, 0},
    {"bands: in the right band", {500, 0, 1000, 600}, 1500, 300, false, 0, 0},
    {"bands: in the band below", {0, 260, 800, 480}, 400, 741, false, 0, 0},
    {"bands: just above the band below", {0, 260, 800, 480}, 400, 739, true, 400, 479},
    {"a fit of no area takes no point", {0, 0, 0, 0}, 0, 0, false, 0, 0},
};

TEST(StageFit, MapsWindowPointsToStagePoints) {
  for (const PointCase& c : kPoints) {
    std::optional<StagePoint> p = toStage(c.fit, c.x, c.y);
    ASSERT_EQ(p.has_value(), c.onStage) << c.what;
    // The assertion above has settled that an empty result was expected here, and there is no
    // point to read.
    if (!p) continue;
    EXPECT_DOUBLE_EQ(p->x, c.stageX) << c.what;
    EXPECT_DOUBLE_EQ(p->y, c.stageY) << c.what;
  }
}

}  // namespace
}  // namespace sr::desktop
