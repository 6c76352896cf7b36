/*
 * Turns a set of pictures into one JSON text and back. Writing rounds each coordinate to whole
 * thousandths and puts them in a flat array per file. Reading parses the text, then takes each
 * member through wholesOf, pictureOf and hitOf, which tell the shapes apart by the code at index 4
 * and the array's length. A member that fails is logged and skipped without stopping the rest.
 * Both directions rely on kScale and Kind, so a change to either must suit writer and reader.
 */
#include "engine/picture_index.h"

#include <cmath>
#include <vector>

#include "engine/json.h"
#include "engine/log.h"

namespace sr {

namespace {

constexpr double kScale = 1000;  // numbers are kept in thousandths

// Written into the index as they stand, so renumbering them makes existing index texts read as
// other shapes.
enum Kind { kRect = 0, kEllipse = 1, kPolygon = 2 };

void append(std::string& out, long long n) {
  // Only the number right after the bracket goes without a comma; `out` must not be empty, as
  // back() is read.
  if (out.back() != '[') out += ',';
  out += std::to_string(n);
}

// Rounds to the nearest thousandth: 12.3456 is written as 12346.
void appendUnits(std::string& out, double v) { append(out, std::llround(v * kScale)); }

std::string entry(const Picture& p) {
  std::string out = "[";
  for (double v : {p.x, p.y, p.w, p.h}) appendUnits(out, v);
  if (p.hit) {
    const HitShape& h = *p.hit;
    if (h.kind == HitShape::Kind::Polygon) {
      append(out, kPolygon);
      for (const auto& [x, y] : h.points) {
        appendUnits(out, x);
        appendUnits(out, y);
      }
    } else {
      append(out, h.kind == HitShape::Kind::Rect ? kRect : kEllipse);
      for (double v : {h.x, h.y, h.w, h.h}) appendUnits(out, v);
    }
  }
  return out + "]";
}

// The whole numbers of an entry, or nothing when it holds anything else.
std::optional<std::vector<long long>> wholesOf(const json::Value& v) {
  if (v.type != json::Value::Type::List) return std::nullopt;
  std::vector<long long> out;
  for (const json::Value& n : v.list) {
    if (!n.whole) return std::nullopt;
    out.push_back(*n.whole);
  }
  return out;
}

double units(long long n) { return static_cast<double>(n) / kScale; }

// The shape that follows the view box, if any; one of no size when its numbers do not fit it.
std::optional<HitShape> hitOf(const std::vector<long long>& n) {
  if (n.size() == 4) return std::nullopt;
  if ((n[4] == kRect || n[4] == kEllipse) && n.size() == 9) {
    return HitShape{n[4] == kRect ? HitShape::Kind::Rect : HitShape::Kind::Ellipse, units(n[5]),
                    units(n[6]), units(n[7]), units(n[8])};
  }
  // The view box and kind take five numbers and a polygon needs three corners, so the shortest is
  // 5 + 6 = 11.
  if (n[4] == kPolygon && n.size() >= 11 && (n.size() - 5) % 2 == 0) {
    std::vector<std::pair<double, double>> points;
    for (std::size_t i = 5; i < n.size(); i += 2) points.emplace_back(units(n[i]), units(n[i + 1]));
    return polygonShape(std::move(points));
  }
  // Having no size, this makes pictureOf refuse the whole entry instead of quietly using the view
  // box as touch area.
  return HitShape{};
}

std::optional<Picture> pictureOf(const json::Member& m) {
  std::optional<std::vector<long long>> n = wholesOf(m.value);
  if (!n || n->size() < 4) return std::nullopt;
  Picture p{.file = m.key,
            .x = units((*n)[0]),
            .y = units((*n)[1]),
            .w = units((*n)[2]),
            .h = units((*n)[3]),
            .hit = hitOf(*n)};
  if (!(p.w > 0 && p.h > 0)) return std::nullopt;
  if (p.hit && !(p.hit->w > 0 && p.hit->h > 0)) return std::nullopt;
  return p;
}

}  // namespace

std::string pictureIndex(const Pictures& pictures) {
  std::string out = "{";
  for (const auto& [file, p] : pictures.all()) {
    // `out` starts as a single brace, so a greater length means an entry is already there.
    if (out.size() > 1) out += ",\n";
    out += json::quote(file) + ":" + entry(p);
  }
  return out + "}\n";
}

Pictures readPictureIndex(std::string_view text) {
  Pictures out;
  std::optional<json::Value> index = json::parse(text);
  if (!index || index->type != json::Value::Type::Object) {
    debugLog("art: the picture index is not a JSON object");
    return out;
  }
  for (const json::Member& m : index->members) {
    if (std::optional<Picture> p = pictureOf(m)) {
      out.add(std::move(*p));
    } else {
      debugLog("art: the picture index's entry " + json::quote(m.key) + " is not a picture");
    }
  }
  return out;
}

}  // namespace sr
