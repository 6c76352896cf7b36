/*
 * Fits the stage into a window and maps window points back through that fit, where a fit of no
 * area yields no point.
 */
#include "backends/desktop/stage_fit.h"

#include <algorithm>

#include "engine/stage.h"

namespace sr::desktop {

bool isPortrait(double width, double height) { return height > width; }

StageFit fitStage(double width, double height, bool keepProportions) {
  if (!(width > 0) || !(height > 0) || isPortrait(width, height)) return {};
  if (!keepProportions) return {0, 0, width, height};
  // The tighter side decides: 1000 x 480 gives a scale of 1 and bands of 100 left and right.
  const double scale = std::min(width / Stage::kWidth, height / Stage::kHeight);
  const double w = Stage::kWidth * scale;
  const double h = Stage::kHeight * scale;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

std::optional<StagePoint> toStage(const StageFit& fit, double x, double y) {
  if (!(fit.width > 0) || !(fit.height > 0)) return std::nullopt;
  const double sx = (x - fit.x) * Stage::kWidth / fit.width;
  const double sy = (y - fit.y) * Stage::kHeight / fit.height;
  // The far edges are outside: x = 800 is refused.
  if (!(sx >= 0 && sx < Stage::kWidth && sy >= 0 && sy < Stage::kHeight)) return std::nullopt;
  return StagePoint{sx, sy};
}

}  // namespace sr::desktop
