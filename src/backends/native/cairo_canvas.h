#pragma once
// Cairo backend of the drawing command buffer: replay onto any cairo context, or write a PNG.
#include <cairo.h>

#include <span>
#include <string>
#include <vector>

#include "backends/native/svg_renderer.h"
#include "engine/canvas.h"
#include "engine/text_fit.h"

namespace sr {

// Replays the commands onto `cr`, leaving its saved-state depth as it was. A malformed buffer
// (unknown opcode, missing arguments) ends the replay with a debug log line. Pictures are
// drawn by `pictures`; without one they are left out.
void replayCairo(const Canvas& commands, cairo_t* cr, SvgRenderer* pictures = nullptr);
// The same for a raw buffer in the canvas encoding, as received from elsewhere.
void replayCairo(std::span<const float> buffer, const std::vector<std::string>& strings,
                 cairo_t* cr, SvgRenderer* pictures = nullptr);

// How `text` fits a box (engine/text_fit.h) in the house font, as the replay draws it.
FittedText fitInHouseFont(std::string_view text, double size, bool bold, double width, int lines);

// Draws the commands on an opaque black picture of width x height pixels, the 800 x 480 stage
// stretched over it, and writes it as a PNG file that replaces `path` atomically.
bool writePng(const Canvas& commands, const std::string& path, int width, int height,
              SvgRenderer* pictures = nullptr);

}  // namespace sr
