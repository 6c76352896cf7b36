#pragma once
// Draws the art folder's SVG files onto cairo with librsvg, each file parsed once.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <map>
#include <string>

namespace sr {

class SvgRenderer {
 public:
  explicit SvgRenderer(std::filesystem::path folder);
  ~SvgRenderer();
  SvgRenderer(const SvgRenderer&) = delete;
  SvgRenderer& operator=(const SvgRenderer&) = delete;

  // Draws `file` (a path inside the folder) with its view box fitted to the rectangle. Its
  // element `hit` is never drawn. A file that cannot be read or drawn is named in the debug
  // log once and draws nothing.
  void draw(cairo_t* cr, const std::string& file, double x, double y, double w, double h);

 private:
  RsvgHandle* load(const std::string& file);
  std::filesystem::path folder_;
  std::map<std::string, RsvgHandle*> handles_;  // null for a file that failed
};

}  // namespace sr
