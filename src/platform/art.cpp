/*
 * Tests whether a point lies in a rectangle or an ellipse.
 */
#include "platform/art.h"

namespace sr {

bool HitShape::contains(double px, double py) const {
  if (w <= 0 || h <= 0) return false;
  // Right and bottom edges are excluded: with x 0 and w 10, px 10 misses.
  if (kind == Kind::Rect) return px >= x && px < x + w && py >= y && py < y + h;
  double dx = (px - (x + w / 2)) / (w / 2), dy = (py - (y + h / 2)) / (h / 2);
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace sr
