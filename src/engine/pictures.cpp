/*
 * Pulls a view box and touch area out of SVG text by scanning for tags, without building an XML
 * tree. readPicture checks the byte size, strips comments and counts elements before it looks for
 * the first svg tag and the tag with id hit. firstTag and hitTag only locate the opening '<';
 * tagAt then reads the attributes from there. Coordinates are taken as the attributes write them,
 * through numbers, and any failure leaves a message in `error` that starts with the file's path.
 */
#include "engine/pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace sr {

namespace {

// One start tag: its name and attributes.
struct Tag {
  std::string name;
  std::map<std::string, std::string> attributes;
};

bool nameChar(char c) {
  // The casts matter: isalnum is undefined for a negative char, which a UTF-8 byte can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
         c == '.';
}

// The start tag that begins at `s[i]` ('<'): its name and attributes.
Tag tagAt(std::string_view s, size_t i) {
  Tag tag;
  ++i;
  while (i < s.size() && nameChar(s[i])) tag.name += s[i++];
  while (i < s.size() && s[i] != '>') {
    // Steps over spaces, slashes and stray characters; each pass of the loop consumes at least one
    // character, so it ends.
    if (!nameChar(s[i])) {
      ++i;
      continue;
    }
    std::string key;
    while (i < s.size() && nameChar(s[i])) key += s[i++];
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // A name without a quoted value is dropped, and scanning resumes at the character reached.
    if (i >= s.size() || s[i] != '=') continue;
    ++i;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) continue;
    char quote = s[i++];
    size_t end = s.find(quote, i);
    // An unclosed quote ends the tag, keeping the attributes read so far.
    if (end == std::string_view::npos) break;
    // The value is taken raw, so a '>' inside quotes does not end the tag; a repeated attribute
    // keeps its last value.
    tag.attributes[key] = std::string(s.substr(i, end - i));
    i = end + 1;
  }
  return tag;
}

// The text without its comments, which may hold anything.
std::string withoutComments(std::string_view s) {
  std::string out;
  size_t i = 0;
  for (size_t open; (open = s.find("<!--", i)) != std::string_view::npos;) {
    out.append(s.substr(i, open - i));
    // Searching from past the opening mark keeps its own dashes from counting as part of the
    // close.
    size_t close = s.find("-->", open + 4);
    // A comment that never closes swallows the rest of the text.
    if (close == std::string_view::npos) return out;
    i = close + 3;
  }
  out.append(s.substr(i));
  return out;
}

// The first start tag named `name`, if any.
std::optional<Tag> firstTag(std::string_view s, std::string_view name) {
  for (size_t i = 0; (i = s.find('<', i)) != std::string_view::npos; ++i) {
    size_t end = i + 1 + name.size();
    // The character after the name must end it, so looking for "svg" passes over "<svgx" and
    // "<svg:g".
    if (s.compare(i + 1, name.size(), name) == 0 && end < s.size() && !nameChar(s[end])) {
      return tagAt(s, i);
    }
  }
  return std::nullopt;
}

// The start tag holding the attribute id="hit", if any.
std::optional<Tag> hitTag(std::string_view s) {
  // The double-quoted form is sought through the whole text first, so it wins over an earlier
  // single-quoted one.
  for (const char* quoted : {"id=\"hit\"", "id='hit'"}) {
    for (size_t at = 0; (at = s.find(quoted, at)) != std::string_view::npos; ++at) {
      if (at > 0 && nameChar(s[at - 1])) continue;  // "data-id=..."
      size_t open = s.rfind('<', at);
      if (open == std::string_view::npos) break;
      return tagAt(s, open);
    }
  }
  return std::nullopt;
}

// The numbers of an attribute (separated by spaces or commas); a unit suffix ("px") ends one.
std::vector<double> numbers(const std::string& text) {
  std::vector<double> out;
  const char* p = text.c_str();
  while (*p) {
    if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
      ++p;
      continue;
    }
    char* end = nullptr;
    double v = std::strtod(p, &end);
    // One unreadable piece voids the whole list: "10px 5" gives 10 and 5, but "10 abc" gives
    // nothing.
    if (end == p) return {};
    out.push_back(v);
    p = end;
    while (std::isalpha(static_cast<unsigned char>(*p)) || *p == '%') ++p;
  }
  return out;
}

double number(const Tag& t, const char* key, double otherwise = 0) {
  auto it = t.attributes.find(key);
  if (it == t.attributes.end()) return otherwise;
  std::vector<double> v = numbers(it->second);
  // An attribute that does not hold exactly one number counts as absent.
  return v.size() == 1 ? v[0] : otherwise;
}

std::optional<HitShape> hitShape(const Tag& t) {
  using K = HitShape::Kind;
  if (t.name == "rect") {
    return HitShape{K::Rect, number(t, "x"), number(t, "y"), number(t, "width"),
                    number(t, "height")};
  }
  if (t.name == "circle" || t.name == "ellipse") {
    double rx = t.name == "circle" ? number(t, "r") : number(t, "rx");
    double ry = t.name == "circle" ? rx : number(t, "ry");
    // An ellipse is kept as its bounding box: a circle with cx 50, cy 40 and r 10 becomes x 40, y
    // 30, w 20, h 20.
    return HitShape{K::Ellipse, number(t, "cx") - rx, number(t, "cy") - ry, 2 * rx, 2 * ry};
  }
  if (t.name == "polygon") {
    auto it = t.attributes.find("points");
    std::vector<double> v = it == t.attributes.end() ? std::vector<double>{} : numbers(it->second);
    // Six numbers make three corners, the fewest that enclose an area; an odd count leaves an x
    // without its y.
    if (v.size() < 6 || v.size() % 2 != 0) return std::nullopt;
    std::vector<std::pair<double, double>> pts;
    for (size_t i = 0; i < v.size(); i += 2) pts.emplace_back(v[i], v[i + 1]);
    return polygonShape(std::move(pts));
  }
  return std::nullopt;
}

}  // namespace

HitShape Picture::area() const {
  if (hit) return *hit;
  return {HitShape::Kind::Rect, x, y, w, h};
}

namespace {

// Start tags: a '<' followed by a letter.
std::size_t elementCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (at + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 1]))) ++count;
  }
  return count;
}

}  // namespace

std::optional<Picture> readPicture(std::string_view svg, std::string file, std::string& error) {
  if (svg.size() > kMostPictureBytes) {
    error = file + ": larger than " + std::to_string(kMostPictureBytes) + " bytes";
    return std::nullopt;
  }
  // Comments go before any tag is sought, so a commented-out element is neither counted nor taken
  // for the root or the hit area.
  const std::string text = withoutComments(svg);
  if (elementCount(text) > kMostPictureElements) {
    error = file + ": more than " + std::to_string(kMostPictureElements) + " elements";
    return std::nullopt;
  }
  std::optional<Tag> root = firstTag(text, "svg");
  if (!root) {
    error = file + ": not an SVG file (no <svg> element)";
    return std::nullopt;
  }
  // `file` is moved from here on, so later messages use p.file.
  Picture p{.file = std::move(file)};
  auto box = root->attributes.find("viewBox");
  std::vector<double> v =
      box == root->attributes.end() ? std::vector<double>{} : numbers(box->second);
  // A view box of four numbers wins over width and height; without one, the origin stays at 0, 0.
  if (v.size() == 4) {
    p.x = v[0];
    p.y = v[1];
    p.w = v[2];
    p.h = v[3];
  } else {
    p.w = number(*root, "width");
    p.h = number(*root, "height");
  }
  // Written as a negated test so that NaN, which strtod can read from the text, is refused too.
  if (!(p.w > 0 && p.h > 0)) {
    error = p.file + ": the <svg> element gives no view box (nor width and height)";
    return std::nullopt;
  }
  if (std::optional<Tag> hit = hitTag(text)) {
    p.hit = hitShape(*hit);
    // A hit element that cannot be used is an error; falling back to the view box would silently
    // give a larger touch area.
    if (!p.hit || !(p.hit->w > 0 && p.hit->h > 0)) {
      error = p.file + ": its element 'hit' is not a rect, circle, ellipse or polygon of some size";
      return std::nullopt;
    }
  }
  return p;
}

// The pointer leads into the map, so it stays good while other pictures are added, but not beyond
// the life of this set.
const Picture* Pictures::find(const std::string& file) const {
  auto it = all_.find(file);
  return it == all_.end() ? nullptr : &it->second;
}

}  // namespace sr
