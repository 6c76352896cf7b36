#pragma once
// Where the 800 x 480 stage lies in a window: stretched over all of it (the default), or
// scaled uniformly and centred with bands where the player keeps the proportions; nowhere in
// a window taller than wide, which shows the picture asking for a wider one (the game is
// played in landscape); and which stage point a window point is.
#include <optional>

namespace sr::desktop {

// The stage's rectangle in window units (points or pixels: the fit is the same shape in both).
struct StageFit {
  double x = 0, y = 0, width = 0, height = 0;
};

struct StagePoint {
  double x = 0, y = 0;
};

// Whether a window of width x height stands taller than wide (a square one does not).
bool isPortrait(double width, double height);

// The stage over a window of width x height; a window of no area, or a portrait one, gets a
// fit of no area.
StageFit fitStage(double width, double height, bool keepProportions);

// The stage point under the window point, or nothing when the point lies outside the stage
// (in a band, or off the window).
std::optional<StagePoint> toStage(const StageFit& fit, double x, double y);

}  // namespace sr::desktop
