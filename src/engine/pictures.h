#pragma once
// The SVG pictures of the art folder as the engine sees them: each file's view box and its
// touch area. Backends draw the files themselves (canvas command `picture`); this is what
// binding and hit testing need, the same in every target.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/art.h"

namespace sr {

struct Picture {
  std::string file;                   // path inside the art folder, "items/07-brass-key.svg"
  double x = 0, y = 0, w = 0, h = 0;  // the view box
  std::optional<HitShape> hit;        // the element with id `hit`, in view-box units
  // The touch area: the `hit` element, else the whole view box.
  HitShape area() const;
};

// Ceilings of one picture: the house's largest is some 26 KB of some 170 elements, and a file
// far past these takes gigabytes and seconds to draw.
inline constexpr std::size_t kMostPictureBytes = 512 * 1024;
inline constexpr std::size_t kMostPictureElements = 5000;

// Reads what the engine needs of an SVG text; nullopt with `error` set when it is over the
// ceilings above, has no <svg> element with a usable view box (or width and height), or a
// `hit` element of no known kind. The build's picture index reads every picture this way, so
// a picture over the ceilings fails the build.
std::optional<Picture> readPicture(std::string_view svg, std::string file, std::string& error);

// Every picture of a folder by its path inside it.
class Pictures {
 public:
  void add(Picture p) { all_[p.file] = std::move(p); }
  const std::map<std::string, Picture>& all() const { return all_; }
  const Picture* find(const std::string& file) const;

 private:
  std::map<std::string, Picture> all_;
};

}  // namespace sr
