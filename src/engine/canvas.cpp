/*
 * Packs drawing calls into one float buffer and a side list of strings. Primitives go through
 * emit(), gradients through emitGradient(), and the convenience shapes are sequences of
 * primitives. Text and pictures store their string first and record its index, so buffer and list
 * must be kept and cleared together. argumentCount() has to agree with what the methods emit,
 * because texts() uses it to step from command to command.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sr {

int argumentCount(Op op) {
  switch (op) {
    case Op::Save:
    case Op::Restore:
    case Op::BeginPath:
    case Op::ClosePath:
    case Op::Clip:
      return 0;
    case Op::Rotate:
    case Op::Alpha:
      return 1;
    case Op::Translate:
    case Op::Scale:
    case Op::MoveTo:
    case Op::LineTo:
      return 2;
    case Op::QuadTo:
    case Op::Rect:
    case Op::Fill:
      return 4;
    case Op::Picture:
      return 5;
    // Four coordinates and the stop count; the floats of the stops are not included.
    case Op::FillLinear:
      return 5;
    case Op::Arc:
    case Op::Stroke:
      return 5;
    case Op::FillRadial:
      return 4;
    case Op::CubicTo:
      return 6;
    case Op::Text:
      return 12;
  }
  return 0;
}

void Canvas::emit(Op op, std::initializer_list<double> args) {
  buffer_.push_back(static_cast<float>(op));
  for (double a : args) buffer_.push_back(static_cast<float>(a));
}

void Canvas::emitGradient(Op op, std::initializer_list<double> args,
                          std::initializer_list<GradientStop> stops) {
  emit(op, args);
  // texts() looks for this count as the last fixed argument, so it must come right after args and
  // before the stops.
  buffer_.push_back(static_cast<float>(stops.size()));
  for (const GradientStop& s : stops) {
    buffer_.insert(buffer_.end(), {s.offset, s.color.r, s.color.g, s.color.b, s.color.a});
  }
}

void Canvas::save() { emit(Op::Save, {}); }
void Canvas::restore() { emit(Op::Restore, {}); }
void Canvas::translate(double x, double y) { emit(Op::Translate, {x, y}); }
void Canvas::scale(double sx, double sy) { emit(Op::Scale, {sx, sy}); }
void Canvas::rotate(double radians) { emit(Op::Rotate, {radians}); }
void Canvas::alpha(double a) { emit(Op::Alpha, {a}); }
void Canvas::beginPath() { emit(Op::BeginPath, {}); }
void Canvas::moveTo(double x, double y) { emit(Op::MoveTo, {x, y}); }
void Canvas::lineTo(double x, double y) { emit(Op::LineTo, {x, y}); }
void Canvas::quadTo(double cx, double cy, double x, double y) { emit(Op::QuadTo, {cx, cy, x, y}); }
void Canvas::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  emit(Op::CubicTo, {c1x, c1y, c2x, c2y, x, y});
}
void Canvas::arc(double cx, double cy, double r, double a0, double a1) {
  emit(Op::Arc, {cx, cy, r, a0, a1});
}
void Canvas::rect(double x, double y, double w, double h) { emit(Op::Rect, {x, y, w, h}); }
void Canvas::closePath() { emit(Op::ClosePath, {}); }
void Canvas::fill(Color c) { emit(Op::Fill, {c.r, c.g, c.b, c.a}); }
void Canvas::stroke(Color c, double width) { emit(Op::Stroke, {c.r, c.g, c.b, c.a, width}); }
void Canvas::fillLinear(double x0, double y0, double x1, double y1,
                        std::initializer_list<GradientStop> stops) {
  emitGradient(Op::FillLinear, {x0, y0, x1, y1}, stops);
}
void Canvas::fillRadial(double cx, double cy, double radius,
                        std::initializer_list<GradientStop> stops) {
  emitGradient(Op::FillRadial, {cx, cy, radius}, stops);
}
void Canvas::clip() { emit(Op::Clip, {}); }

void Canvas::text(std::string_view s, double x, double y, double size, Color c, TextAlign align,
                  bool bold, double width, int lines) {
  // Appended first, so size() - 1 is this string's index; a repeated string gets a new entry.
  strings_.emplace_back(s);
  emit(Op::Text, {static_cast<double>(strings_.size() - 1), x, y, size, c.r, c.g, c.b, c.a,
                  static_cast<double>(align), bold ? 1.0 : 0.0, width, static_cast<double>(lines)});
}

std::vector<std::string> Canvas::texts() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < buffer_.size();) {
    const auto op = static_cast<Op>(static_cast<int>(buffer_[i]));
    auto n = static_cast<std::size_t>(argumentCount(op));
    // A gradient's stops lie beyond its fixed arguments. For a FillLinear at i, n is 5 and
    // buffer_[i + 5] holds the stop count; two stops make n 15, so the next command starts at i +
    // 16.
    if (op == Op::FillLinear || op == Op::FillRadial)
      n += 5 * static_cast<std::size_t>(buffer_[i + n]);
    if (op == Op::Text) out.push_back(strings_[static_cast<std::size_t>(buffer_[i + 1])]);
    i += 1 + n;
  }
  return out;
}

void Canvas::picture(std::string_view file, double x, double y, double w, double h) {
  strings_.emplace_back(file);
  emit(Op::Picture, {static_cast<double>(strings_.size() - 1), x, y, w, h});
}

void Canvas::roundRect(double x, double y, double w, double h, double r) {
  constexpr double q = std::numbers::pi / 2;
  // At most half the shorter side, or neighbouring corners would overlap: a 100 by 20 box asked
  // for r 30 gets 10.
  r = std::min(r, std::min(w, h) / 2);
  beginPath();
  // Corners run clockwise from the top right. The straight sides need no lineTo, as Canvas2D and
  // cairo both join an arc to the current point with a line.
  arc(x + w - r, y + r, r, -q, 0);
  arc(x + w - r, y + h - r, r, 0, q);
  arc(x + r, y + h - r, r, q, 2 * q);
  arc(x + r, y + r, r, 2 * q, 3 * q);
  closePath();
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
  // The transform stretches a unit circle while the path is built. Restoring it afterwards leaves
  // the path as it is, so a later stroke keeps an even width.
  save();
  translate(cx, cy);
  scale(rx, ry);
  beginPath();
  arc(0, 0, 1, 0, 2 * std::numbers::pi);
  closePath();
  restore();
}

void Canvas::fillRect(double x, double y, double w, double h, Color c) {
  beginPath();
  rect(x, y, w, h);
  fill(c);
}

void Canvas::clear() {
  buffer_.clear();
  strings_.clear();
}

}  // namespace sr
