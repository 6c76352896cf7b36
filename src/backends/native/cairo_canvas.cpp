/*
 * Plays a Canvas command buffer back onto a cairo context, following Canvas2D's rules where cairo
 * differs. writePng and both replayCairo overloads end in Replay::run, where step checks a
 * command's opcode, length and values and execute draws it. Alpha and singular transforms live in
 * levels_, which moves together with cairo's own save stack. A command with bad values is skipped,
 * while a bad opcode or length ends the replay, since the next command can no longer be found.
 * fitInHouseFont shares the font and measuring code without drawing.
 */
#include "backends/native/cairo_canvas.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "backends/native/atomic_file.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/text_fit.h"

namespace sr {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// The house font (Debian's fonts-quicksand), the same face the web page embeds.
constexpr char kFont[] = "Quicksand";

// Cairo and fontconfig keep font caches for the whole process; they are released at exit so
// that leak checkers report only our own memory. Fontconfig comes with cairo and is looked up
// rather than linked, as cairo's build flags do not name it.
void releaseFontCachesAtExit() {
  // The static's initialiser runs once, so repeated calls register one handler. Cairo is reset
  // before fontconfig, whose objects its fonts may hold, and the second step is skipped when
  // FcFini is not loaded.
  [[maybe_unused]] static const int registered = std::atexit([] {
    cairo_debug_reset_static_data();
    if (void* fini = dlsym(RTLD_DEFAULT, "FcFini")) reinterpret_cast<void (*)()>(fini)();
  });
}

bool allFinite(std::span<const float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The advance width of `s` in the context's current font, or -1 when it is not valid UTF-8.
double advanceOf(cairo_t* cr, std::string_view s) {
  // Borrowed from the context and not to be freed, unlike the glyph array, which cairo allocates
  // because glyphs starts as null.
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  // Converting here, not in cairo_show_text, keeps bad UTF-8 from breaking the context.
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, s.data(), static_cast<int>(s.size()), &glyphs,
                                       &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
    return -1;
  }
  cairo_text_extents_t ink;
  cairo_scaled_font_glyph_extents(font, glyphs, count, &ink);
  cairo_glyph_free(glyphs);
  return ink.x_advance;
}

void selectFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Walks the buffer once. Each save level carries the global alpha and whether its transform
// has become singular (a zero scale): as in Canvas2D, nothing is drawn and no path is added
// until the restore that leaves that level.
class Replay {
 public:
  // Holds only views and references, so the buffer and strings must outlive the replay. With
  // pictures null, Picture commands draw nothing.
  Replay(std::span<const float> buffer, const std::vector<std::string>& strings, cairo_t* cr,
         SvgRenderer* pictures)
      : buffer_(buffer), strings_(strings), cr_(cr), pictures_(pictures) {}

  // Saves left open are undone at the end, so the caller gets its save stack back as it was;
  // transforms made outside a Save stay on the context.
  void run() {
    while (pos_ < buffer_.size() && step()) {
    }
    while (levels_.size() > 1) restore();
    // An error sticks to a cairo context, so one look at the end catches a failure from an earlier
    // command.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
      debugLog(std::string("cairo replay: ") + cairo_status_to_string(cairo_status(cr_)));
    }
  }

 private:
  struct Level {
    double alpha = 1;
    bool singular = false;
  };

  // Decodes and runs one command; false when the buffer is malformed and replay must stop.
  bool step() {
    const std::size_t at = pos_;
    const float code = buffer_[at];
    // Written as a negated range so that NaN, which fails every ordered comparison, is rejected
    // before the cast.
    if (!(code >= static_cast<float>(Op::Save) && code <= static_cast<float>(Op::Picture)) ||
        code != std::floor(code)) {
      debugLog("cairo replay: unknown opcode " + std::to_string(code) + " at " +
               std::to_string(at));
      return false;
    }
    const Op op = static_cast<Op>(static_cast<int>(code));
    const auto count = static_cast<std::size_t>(argumentCount(op));
    std::size_t left = buffer_.size() - at - 1;
    if (left < count) return truncated(at);
    std::span<const float> args(buffer_.data() + at + 1, count);
    std::span<const float> stops;
    if (op == Op::FillLinear || op == Op::FillRadial) {
      const float n = args.back();
      left -= count;
      // Each stop takes 5 floats. With 12 left, 12 / 5 gives 2, so a count of 3 is refused before
      // the span is formed; a NaN count fails the first test.
      if (!(n >= 0) || n != std::floor(n) || n > static_cast<float>(left / 5)) {
        return truncated(at);
      }
      stops = {args.data() + count, static_cast<std::size_t>(n) * 5};
    }
    // Moved on before the value check, so a skipped command still leaves pos_ at the next opcode.
    pos_ = at + 1 + count + stops.size();
    if (!allFinite(args) || !allFinite(stops)) {
      debugLog("cairo replay: skipping command " + std::to_string(code) +
               " with a non-finite argument at " + std::to_string(at));
      return true;
    }
    execute(op, args, stops);
    return true;
  }

  bool truncated(std::size_t at) {
    debugLog("cairo replay: command at " + std::to_string(at) + " is cut short");
    return false;
  }

  void execute(Op op, std::span<const float> a, std::span<const float> stops) {
    switch (op) {
      // These three are handled even at a singular level: skipping a Save or Restore there would
      // leave levels_ out of step with the buffer.
      case Op::Save:
        cairo_save(cr_);
        levels_.push_back(levels_.back());
        return;
      case Op::Restore:
        // The first level has no cairo_save of its own, so a surplus Restore is ignored rather
        // than undoing a save of the caller's.
        if (levels_.size() > 1) restore();
        return;
      case Op::Alpha:
        // Alphas multiply: 0.5 inside 0.5 gives 0.25, until Restore.
        level().alpha *= std::clamp(a[0], 0.0f, 1.0f);
        return;
      default:
        break;
    }
    if (level().singular) return;
    cairo_matrix_t m;
    switch (op) {
      case Op::Translate:
        cairo_matrix_init_translate(&m, a[0], a[1]);
        return transform(m);
      case Op::Scale:
        cairo_matrix_init_scale(&m, a[0], a[1]);
        return transform(m);
      case Op::Rotate:
        cairo_matrix_init_rotate(&m, a[0]);
        return transform(m);
      case Op::BeginPath:
        return cairo_new_path(cr_);
      case Op::MoveTo:
        return cairo_move_to(cr_, a[0], a[1]);
      case Op::LineTo:
        return cairo_line_to(cr_, a[0], a[1]);
      case Op::QuadTo:
        return quadTo(a[0], a[1], a[2], a[3]);
      case Op::CubicTo:
        return cairo_curve_to(cr_, a[0], a[1], a[2], a[3], a[4], a[5]);
      case Op::Arc:
        return arc(a[0], a[1], a[2], a[3], a[4]);
      case Op::Rect:
        return cairo_rectangle(cr_, a[0], a[1], a[2], a[3]);
      case Op::ClosePath:
        return cairo_close_path(cr_);
      case Op::Fill:
        cairo_set_source_rgba(cr_, a[0], a[1], a[2], a[3] * level().alpha);
        // Preserve keeps the path, so a Stroke or Clip after this Fill can use the same shape.
        return cairo_fill_preserve(cr_);
      case Op::Stroke:
        if (a[4] <= 0) return;
        cairo_set_source_rgba(cr_, a[0], a[1], a[2], a[3] * level().alpha);
        cairo_set_line_width(cr_, a[4]);
        return cairo_stroke_preserve(cr_);
      case Op::FillLinear:
        return fillGradient(cairo_pattern_create_linear(a[0], a[1], a[2], a[3]), stops);
      case Op::FillRadial:
        return fillGradient(cairo_pattern_create_radial(a[0], a[1], 0, a[0], a[1], std::abs(a[2])),
                            stops);
      case Op::Clip:
        return cairo_clip_preserve(cr_);
      case Op::Text:
        return text(a);
      case Op::Picture:
        return picture(a);
      default:
        return;
    }
  }

  Level& level() { return levels_.back(); }

  void restore() {
    cairo_restore(cr_);
    levels_.pop_back();
  }

  // Applies `step` before the current transform, unless the result would be singular.
  void transform(const cairo_matrix_t& step) {
    cairo_matrix_t current, next;
    cairo_get_matrix(cr_, &current);
    cairo_matrix_multiply(&next, &step, &current);
    // cairo_matrix_invert works in place, so the test uses a copy. A singular matrix given to
    // cairo_set_matrix would put the context in error and stop all later drawing.
    cairo_matrix_t inverse = next;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) {
      level().singular = true;
      return;
    }
    cairo_set_matrix(cr_, &next);
  }

  void quadTo(double cx, double cy, double x, double y) {
    // As in Canvas2D, a curve with no start begins at its control point; cairo_get_current_point
    // would otherwise give 0, 0.
    if (!cairo_has_current_point(cr_)) cairo_move_to(cr_, cx, cy);
    double x0, y0;
    cairo_get_current_point(cr_, &x0, &y0);
    // A cubic equals the quadratic when its handles lie two thirds of the way from each end to the
    // control point: for x from 0 to 6 with control 3, they are at 2 and 4.
    constexpr double k = 2.0 / 3.0;
    cairo_curve_to(cr_, x0 + k * (cx - x0), y0 + k * (cy - y0), x + k * (cx - x), y + k * (cy - y),
                   x, y);
  }

  // Canvas2D's clockwise arc: a sweep of a full turn or more is one full circle. A negative
  // radius counts as its size, as on the web.
  void arc(double cx, double cy, double r, double a0, double a1) {
    // From 0 to 7 is cut to about 6.283. An end below the start needs no care here, as cairo_arc
    // adds full turns until it is past the start.
    if (a1 - a0 > kFullTurn) a1 = a0 + kFullTurn;
    cairo_arc(cr_, cx, cy, std::abs(r), a0, a1);
  }

  void fillGradient(cairo_pattern_t* pattern, std::span<const float> stops) {
    for (std::size_t i = 0; i < stops.size(); i += 5) {
      // The fill call takes no alpha, so the level's alpha goes into each stop.
      cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stops[i], 0.0f, 1.0f), stops[i + 1],
                                        stops[i + 2], stops[i + 3], stops[i + 4] * level().alpha);
    }
    cairo_set_source(cr_, pattern);
    // Ownership of the pattern came with the call: the context holds its own reference, so this
    // one is dropped here.
    cairo_pattern_destroy(pattern);
    cairo_fill_preserve(cr_);
  }

  // Text: string index, x, y (vertical middle of the text), size, colour, align, bold, and the
  // box it fits (width, lines).
  void text(std::span<const float> a) {
    const std::string* text = stringAt(a[0]);
    if (!text || a[3] <= 0) return;
    selectFont(cr_, a[3], a[9] != 0);
    bool valid = true;
    const FittedText fitted =
        fitText(*text, a[3], a[10], static_cast<int>(a[11]), [&](std::string_view s) {
          double w = advanceOf(cr_, s);
          // fitText needs a number for each measurement, so bad text counts as zero width and the
          // flag carries the failure out.
          if (w < 0) valid = false;
          return std::max(w, 0.0);
        });
    if (!valid) {
      debugLog("cairo replay: skipping text that is not valid UTF-8");
      return;
    }
    if (!fitted.fits) debugLog("text too wide for its box even at the floor: " + *text);
    cairo_set_font_size(cr_, fitted.size);
    cairo_font_extents_t metrics;
    cairo_font_extents(cr_, &metrics);
    // Centres the block on a[2]: two lines give 0.5, so they sit half a line height above and
    // below it.
    const double middle = static_cast<double>(fitted.lines.size() - 1) / 2;
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
      const double y = a[2] + (static_cast<double>(i) - middle) * kTextLineHeight * fitted.size;
      // Puts the middle of the ascent-to-descent band on y: with ascent 10 and descent 4 the
      // baseline lies 3 below, and the band runs from y - 7 to y + 7.
      line(fitted.lines[i], a[1], y + (metrics.ascent - metrics.descent) / 2, a);
    }
  }

  // One line of text, aligned on x, its baseline at `baseline`.
  void line(const std::string& s, double x, double baseline, std::span<const float> a) {
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, s.data(), static_cast<int>(s.size()), &glyphs,
                                         &count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS) {
      return;
    }
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(font, glyphs, count, &ink);
    const float align = a[8];
    // For an advance of 80 and x = 100 the text starts at 60 when centred, at 20 when
    // right-aligned and otherwise at 100.
    const double shift = align == static_cast<float>(TextAlign::Center)  ? ink.x_advance / 2
                         : align == static_cast<float>(TextAlign::Right) ? ink.x_advance
                                                                         : 0;
    for (int i = 0; i < count; ++i) {
      glyphs[i].x += x - shift;
      glyphs[i].y += baseline;
    }
    cairo_set_source_rgba(cr_, a[4], a[5], a[6], a[7] * level().alpha);
    cairo_show_glyphs(cr_, glyphs, count);
    cairo_glyph_free(glyphs);
  }

  // Picture: string index, x, y, w, h. Drawn through a group so the level's alpha applies.
  void picture(std::span<const float> a) {
    const std::string* file = stringAt(a[0]);
    if (!file || !pictures_) return;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_push_group(cr_);
    pictures_->draw(cr_, *file, a[1], a[2], a[3], a[4]);
    cairo_pop_group_to_source(cr_);
    // Alpha is applied once to the finished group, so overlapping shapes inside the picture do not
    // show through each other.
    cairo_paint_with_alpha(cr_, level().alpha);
    cairo_restore(cr_);
  }

  const std::string* stringAt(float index) const {
    if (!(index >= 0) || index != std::floor(index) ||
        index >= static_cast<float>(strings_.size())) {
      debugLog("cairo replay: skipping a command with a bad string index");
      return nullptr;
    }
    return &strings_[static_cast<std::size_t>(index)];
  }

  std::span<const float> buffer_;
  const std::vector<std::string>& strings_;
  cairo_t* cr_;
  SvgRenderer* pictures_;
  std::size_t pos_ = 0;
  // The first level is never popped, which keeps levels_.back() valid.
  std::vector<Level> levels_{Level{}};
};

// Cairo calls this for each chunk of PNG data, in order; a status other than success would stop
// the encoding.
cairo_status_t appendBytes(void* out, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

FittedText fitInHouseFont(std::string_view text, double size, bool bold, double width, int lines) {
  releaseFontCachesAtExit();
  // One pixel is enough, as the surface only gives the context something to measure with and is
  // not drawn on.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface.get());
  selectFont(cr, size, bold);
  FittedText fitted = fitText(text, size, width, lines,
                              [cr](std::string_view s) { return std::max(advanceOf(cr, s), 0.0); });
  cairo_destroy(cr);
  return fitted;
}

void replayCairo(std::span<const float> buffer, const std::vector<std::string>& strings,
                 cairo_t* cr, SvgRenderer* pictures) {
  releaseFontCachesAtExit();
  Replay(buffer, strings, cr, pictures).run();
}

void replayCairo(const Canvas& commands, cairo_t* cr, SvgRenderer* pictures) {
  replayCairo(commands.buffer(), commands.strings(), cr, pictures);
}

bool writePng(const Canvas& commands, const std::string& path, int width, int height,
              SvgRenderer* pictures) {
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 0), std::max(height, 0)),
      cairo_surface_destroy);
  // cairo_image_surface_create returns an error surface rather than null, so its status is
  // checked; a zero size is refused separately, since cairo accepts it.
  if (width <= 0 || height <= 0 || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    debugLog("cannot write " + path + ": no " + std::to_string(width) + "x" +
             std::to_string(height) + " picture can be made");
    return false;
  }
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // Each axis has its own factor, so a size of other proportions stretches the stage to fill the
  // picture.
  cairo_scale(cr, width / Stage::kWidth, height / Stage::kHeight);
  replayCairo(commands, cr, pictures);
  cairo_destroy(cr);
  std::string png;
  // The PNG is built in memory first, so a failed encoding does not touch the file at path.
  cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png);
  if (status != CAIRO_STATUS_SUCCESS) {
    debugLog("cannot write " + path + ": " + cairo_status_to_string(status));
    return false;
  }
  return replaceFileAtomically(path, png);
}

}  // namespace sr
