#include "backends/desktop/window_place.h"

#include <algorithm>

namespace sr::desktop {

namespace {

// The stage's shape, 800 x 480 in its smallest whole units.
constexpr int kShapeW = 5, kShapeH = 3;
// Left free on each side: a twentieth of the area's height, and never less than the height
// of a window's title bar.
constexpr int kMarginPerHeight = 20, kMinMargin = 32;
// The smallest window the game opens: a quarter of the stage's size.
constexpr int kSmallestUnit = 40;

}  // namespace

DesktopBox openingWindow(const DesktopBox& usable) {
  const int margin = std::max(kMinMargin, usable.height / kMarginPerHeight);
  const int room =
      std::min((usable.width - 2 * margin) / kShapeW, (usable.height - 2 * margin) / kShapeH);
  const int unit = std::max(room, kSmallestUnit);
  DesktopBox window{0, 0, unit * kShapeW, unit * kShapeH};
  window.x = usable.x + std::max(0, (usable.width - window.width) / 2);
  window.y = usable.y + std::max(0, (usable.height - window.height) / 2);
  return window;
}

}  // namespace sr::desktop
