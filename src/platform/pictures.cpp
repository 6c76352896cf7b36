/*
 * Reads SVG pictures for their size and hit area, not for drawing. loadPictures() walks a folder
 * and hands each file's text to readPicture(), which scans the start tags, takes the view box from
 * the first svg tag and the hit area from the element whose id is "hit". Coordinates are taken as
 * written; transforms are not applied. A picture that cannot be used is logged and left out, and
 * the rest still load.
 */
#include "platform/pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/log.h"

namespace sr {

namespace {

// One start tag: its name and attributes.
struct Tag {
  std::string name;
  std::map<std::string, std::string> attributes;
};

bool nameChar(char c) {
  // The cast matters: a UTF-8 byte above 127 can be a negative char, for which isalnum() is
  // undefined.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
         c == '.';
}

// The start tags of an XML text in order, comments, declarations and processing
// instructions skipped. Enough for reading a few attributes, not a validating parser.
std::vector<Tag> startTags(std::string_view s) {
  std::vector<Tag> tags;
  size_t i = 0;
  while ((i = s.find('<', i)) != std::string_view::npos) {
    if (s.compare(i, 4, "<!--") == 0) {
      size_t end = s.find("-->", i + 4);
      // A comment that never closes ends the scan; the tags found before it are kept.
      if (end == std::string_view::npos) break;
      i = end + 3;
      continue;
    }
    ++i;
    // Only a letter after '<' starts a tag, so closing tags, declarations and processing
    // instructions fall through to the next search.
    if (i >= s.size() || !std::isalpha(static_cast<unsigned char>(s[i]))) continue;
    Tag tag;
    while (i < s.size() && nameChar(s[i])) tag.name += s[i++];
    while (i < s.size() && s[i] != '>') {
      // Steps over white space, the '/' of a self-closing tag and stray characters, so the loop
      // moves on whatever it meets.
      if (!nameChar(s[i])) {
        ++i;
        continue;
      }
      std::string key;
      while (i < s.size() && nameChar(s[i])) key += s[i++];
      while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      if (i >= s.size() || s[i] != '=') continue;
      ++i;
      while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) continue;
      // The value runs to the same kind of quote, so it may hold '>' or the other quote.
      char quote = s[i++];
      size_t end = s.find(quote, i);
      // Without a closing quote the rest of the text cannot be divided into tags; the tag being
      // read is dropped too.
      if (end == std::string_view::npos) return tags;
      tag.attributes[key] = std::string(s.substr(i, end - i));
      i = end + 1;
    }
    tags.push_back(std::move(tag));
  }
  return tags;
}

// The numbers of an attribute (separated by spaces or commas); a unit suffix ("px") ends one.
std::vector<double> numbers(const std::string& text) {
  // "0,0 64px 32" gives 0, 0, 64 and 32.
  std::vector<double> out;
  const char* p = text.c_str();
  while (*p) {
    if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
      ++p;
      continue;
    }
    char* end = nullptr;
    double v = std::strtod(p, &end);
    // One unreadable piece voids the whole list, so a caller never takes a shortened list for a
    // complete one.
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
  // An attribute holding several numbers, or none that can be read, counts as missing.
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
    // Ellipses are kept by their bounding box: cx 50, cy 40, r 10 gives x 40, y 30, width 20,
    // height 20.
    return HitShape{K::Ellipse, number(t, "cx") - rx, number(t, "cy") - ry, 2 * rx, 2 * ry};
  }
  if (t.name == "polygon") {
    auto it = t.attributes.find("points");
    std::vector<double> v = it == t.attributes.end() ? std::vector<double>{} : numbers(it->second);
    // A polygon needs three points, so six numbers, and an odd count would leave an x without its
    // y.
    if (v.size() < 6 || v.size() % 2 != 0) return std::nullopt;
    std::vector<std::pair<double, double>> pts;
    for (size_t i = 0; i < v.size(); i += 2) pts.emplace_back(v[i], v[i + 1]);
    return polygonShape(std::move(pts));
  }
  return std::nullopt;
}

}  // namespace

HitShape Picture::area() const {
  // A picture with no hit element is hit anywhere in its view box.
  if (hit) return *hit;
  return {HitShape::Kind::Rect, x, y, w, h};
}

std::optional<Picture> readPicture(std::string_view svg, std::string file, std::string& error) {
  std::vector<Tag> tags = startTags(svg);
  auto root = std::find_if(tags.begin(), tags.end(), [](const Tag& t) { return t.name == "svg"; });
  if (root == tags.end()) {
    error = file + ": not an SVG file (no <svg> element)";
    return std::nullopt;
  }
  // `file` is moved from here, so later messages must use p.file.
  Picture p{.file = std::move(file)};
  auto box = root->attributes.find("viewBox");
  std::vector<double> v =
      box == root->attributes.end() ? std::vector<double>{} : numbers(box->second);
  if (v.size() == 4) {
    p.x = v[0];
    p.y = v[1];
    p.w = v[2];
    p.h = v[3];
  } else {
    p.w = number(*root, "width");
    p.h = number(*root, "height");
  }
  // Written as a negated test so that NaN, which strtod() accepts, is refused along with zero and
  // negative sizes.
  if (!(p.w > 0 && p.h > 0)) {
    error = p.file + ": the <svg> element gives no view box (nor width and height)";
    return std::nullopt;
  }
  for (const Tag& t : tags) {
    auto id = t.attributes.find("id");
    if (id == t.attributes.end() || id->second != "hit") continue;
    p.hit = hitShape(t);
    // An unusable hit element fails the picture instead of falling back to the view box, so the
    // mistake shows up in the log.
    if (!p.hit || !(p.hit->w > 0 && p.hit->h > 0)) {
      error = p.file + ": its element 'hit' is not a rect, circle, ellipse or polygon of some size";
      return std::nullopt;
    }
    // The first element with the id decides; later ones are not looked at.
    break;
  }
  return p;
}

const Picture* Pictures::find(const std::string& file) const {
  auto it = all_.find(file);
  return it == all_.end() ? nullptr : &it->second;
}

Pictures loadPictures(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  Pictures out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    debugLog("art: no picture folder " + folder.string());
    return out;
  }
  // An error while moving on ends the walk without throwing, and the pictures already read are
  // kept.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    // The name uses forward slashes on every platform, so a picture in a subfolder is found as
    // "ui/star.svg" everywhere.
    std::string file = it->path().lexically_relative(folder).generic_string();
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // This catches a file that did not open; an empty file passes and is then refused by
    // readPicture() for having no svg element.
    if (!in) {
      debugLog("art: cannot read " + (folder / file).string());
    } else if (auto p = readPicture(text.str(), file, error)) {
      out.add(std::move(*p));
    } else {
      // `error` begins with the file's relative name, so joining it to the folder logs the full
      // path.
      debugLog("art: " + (folder / error).string());
    }
  }
  return out;
}

}  // namespace sr
