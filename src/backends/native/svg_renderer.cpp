/*
 * Parses SVG files on first use and renders them into rectangles on a cairo context. draw() gets
 * its handle from load(), which remembers failures as well as parsed files in handles_. The
 * renderer owns a reference to each non-null handle until the destructor or a failed draw releases
 * it.
 */
#include "backends/native/svg_renderer.h"

#include <utility>

#include "engine/log.h"

namespace sr {

namespace {

// The touch area is part of the file but never part of the picture.
constexpr char kHideHit[] = "#hit { display: none; }";

// Frees the error, so the caller must not touch it afterwards.
std::string takeMessage(GError* error) {
  std::string text = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

}  // namespace

SvgRenderer::SvgRenderer(std::filesystem::path folder) : folder_(std::move(folder)) {}

SvgRenderer::~SvgRenderer() {
  for (auto& [file, svg] : handles_) {
    if (svg) g_object_unref(svg);
  }
}

RsvgHandle* SvgRenderer::load(const std::string& file) {
  // The null goes in before loading, so the early return below leaves the file marked as failed
  // and it is not read again.
  auto [it, added] = handles_.try_emplace(file, nullptr);
  if (!added) return it->second;
  const std::string path = (folder_ / file).string();
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!svg) {
    debugLog("art: cannot read " + path + ": " + takeMessage(error));
    return nullptr;
  }
  if (!rsvg_handle_set_stylesheet(svg, reinterpret_cast<const guint8*>(kHideHit),
                                  sizeof kHideHit - 1, &error)) {
    debugLog("art: " + path + ": " + takeMessage(error));
  }
  it->second = svg;
  return svg;
}

void SvgRenderer::draw(cairo_t* cr, const std::string& file, double x, double y, double w,
                       double h) {
  RsvgHandle* svg = load(file);
  if (!svg || w <= 0 || h <= 0) return;
  RsvgRectangle viewport{x, y, w, h};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(svg, cr, &viewport, &error)) {
    debugLog("art: cannot draw " + (folder_ / file).string() + ": " + takeMessage(error));
    g_object_unref(svg);
    // Without this the destructor would release the handle a second time; later draws of the file
    // now return early.
    handles_[file] = nullptr;
  }
}

}  // namespace sr
