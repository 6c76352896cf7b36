#pragma once
// Art registry: how each symbol looks and where it takes touch, looked up by symbol name,
// so pictures and logic can change independently.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/shared_fn.h"

namespace sr {

class View;

struct HitShape {
  enum class Kind { Rect, Ellipse, Polygon } kind = Kind::Rect;
  double x = 0, y = 0, w = 0, h = 0;              // bounding box in the view's local coordinates
  std::vector<std::pair<double, double>> points;  // a polygon's corners, in order
  bool contains(double px, double py) const;
};

// A polygon with its bounding box.
HitShape polygonShape(std::vector<std::pair<double, double>> points);

struct Art {
  // Draws the view's own picture (not its children) in its local coordinates.
  SharedFn<void(Canvas&, const View&)> draw;
  // The hit shapes of a frame; an empty list takes no touch.
  SharedFn<std::vector<HitShape>(const View&)> hit;
  // Drawn over a picture file bound to the view's frame in place of `draw` (a button's label,
  // a count): the marks that the picture does not carry.
  SharedFn<void(Canvas&, const View&)> over;
};

class ArtRegistry {
 public:
  void add(const std::string& symbol, Art art) { arts_[symbol] = std::move(art); }
  const Art* find(const std::string& symbol) const {
    auto it = arts_.find(symbol);
    return it == arts_.end() ? nullptr : &it->second;
  }
  // Every symbol that has art, in name order.
  std::vector<std::string> symbols() const {
    std::vector<std::string> out;
    for (const auto& [symbol, art] : arts_) out.push_back(symbol);
    return out;
  }

 private:
  std::map<std::string, Art> arts_;
};

}  // namespace sr
