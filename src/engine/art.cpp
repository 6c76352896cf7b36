/*
 * Decides whether a point touches a shape, in the shape's own coordinates. polygonShape() derives
 * a polygon's bounding box from its corners, and contains() relies on that box: it refuses a shape
 * with no width or height before looking at the corners.
 */
#include "engine/art.h"

#include <algorithm>

namespace sr {

namespace {

// Even-odd rule: a point is inside when a ray from it crosses the edges an odd number of times.
bool insidePolygon(const std::vector<std::pair<double, double>>& pts, double px, double py) {
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    auto [xi, yi] = pts[i];
    auto [xj, yj] = pts[j];
    // The ends must lie on different sides of py, so a horizontal edge is skipped and yj - yi is
    // not zero in the division. A corner exactly at py counts as below the limit for both its
    // edges, so a ray through it is not miscounted.
    if ((yi > py) != (yj > py) && px < xi + (py - yi) * (xj - xi) / (yj - yi)) inside = !inside;
  }
  return inside;
}

}  // namespace

bool HitShape::contains(double px, double py) const {
  // Also keeps the ellipse case from dividing by zero.
  if (w <= 0 || h <= 0) return false;
  switch (kind) {
    case Kind::Rect:
      return px >= x && px < x + w && py >= y && py < y + h;
    case Kind::Ellipse: {
      double dx = (px - (x + w / 2)) / (w / 2), dy = (py - (y + h / 2)) / (h / 2);
      return dx * dx + dy * dy <= 1.0;
    }
    case Kind::Polygon:
      return points.size() >= 3 && insidePolygon(points, px, py);
  }
  return false;
}

HitShape polygonShape(std::vector<std::pair<double, double>> points) {
  HitShape s{.kind = HitShape::Kind::Polygon};
  if (points.empty()) return s;
  auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                          [](auto& a, auto& b) { return a.first < b.first; });
  auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                          [](auto& a, auto& b) { return a.second < b.second; });
  s.x = minX->first;
  s.y = minY->second;
  s.w = maxX->first - minX->first;
  s.h = maxY->second - minY->second;
  s.points = std::move(points);
  return s;
}

}  // namespace sr
