#include "backends/desktop/turn_screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sr::desktop {

namespace {
// The page's look: its background's gradient (at 160 degrees, as CSS reads angles), the
// picture at 60% of the width or 40% of the height, the line in bold between 18 and 32 points.
constexpr double kGradientDegrees = 160;
constexpr double kLineMin = 18, kLineMax = 32, kLineShare = 0.055;
constexpr double kLineWidthInSizes = 16;  // the line's width, in units of its size, and a margin
}  // namespace

void drawTurnScreen(Canvas& c, double width, double height, double pixelsPerPoint,
                    std::string_view line) {
  c.save();
  c.scale(pixelsPerPoint, pixelsPerPoint);
  const double angle = kGradientDegrees * std::numbers::pi / 180;
  const double dx = std::sin(angle), dy = -std::cos(angle);
  const double half = (std::abs(width * dx) + std::abs(height * dy)) / 2;
  c.beginPath();
  c.rect(0, 0, width, height);
  c.fillLinear(width / 2 - dx * half, height / 2 - dy * half, width / 2 + dx * half,
               height / 2 + dy * half, {{0, rgb("#3a4266")}, {1, rgb("#232842")}});
  const double side = std::min(width * 0.6, height * 0.4);
  // A window too narrow for the line at its least size gets it smaller still.
  const double size = std::min(std::clamp(std::min(width, height) * kLineShare, kLineMin, kLineMax),
                               width / kLineWidthInSizes);
  const double top = (height - (side + size * 0.5 + size * 1.2)) / 2;
  c.picture(kTurnPicture, (width - side) / 2, top, side, side);
  c.text(line, width / 2, top + side + size * 1.1, size, rgb("#fff3d2"), TextAlign::Center, true,
         width * 0.9, 2);
  c.restore();
}

}  // namespace sr::desktop
