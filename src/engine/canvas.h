#pragma once
// Drawing commands recorded as one flat buffer, replayed by a backend (cairo, Canvas2D).
//
// Encoding: each command is its opcode (as a float) followed by a fixed number of float
// arguments, except the gradient fills, whose arguments end with a stop count followed by
// five floats per stop (offset, r, g, b, a). Colours are r, g, b, a in 0..1. Text commands
// refer to `strings()` by index. Angles are radians; coordinates are in the current
// transform, y pointing down.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// Parses "#rrggbb" or "#rrggbbaa"; anything else gives opaque black. At compile time where it
// can be, so the art's colour constants are data rather than start-up code.
constexpr Color rgb(std::string_view hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return {};
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    int hi = nibble(hex[1 + i * 2]), lo = nibble(hex[2 + i * 2]);
    if (hi < 0 || lo < 0) return {};
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

struct GradientStop {
  float offset;
  Color color;
};

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// Opcodes and their argument counts; the numbers are part of the web protocol.
enum class Op : int {
  Save = 1,         // 0
  Restore = 2,      // 0
  Translate = 3,    // x y
  Scale = 4,        // sx sy
  Rotate = 5,       // radians
  Alpha = 6,        // multiplies the global alpha: a
  BeginPath = 7,    // 0
  MoveTo = 8,       // x y
  LineTo = 9,       // x y
  QuadTo = 10,      // cx cy x y
  CubicTo = 11,     // c1x c1y c2x c2y x y
  Arc = 12,         // cx cy r a0 a1 (clockwise on screen)
  Rect = 13,        // x y w h
  ClosePath = 14,   // 0
  Fill = 15,        // r g b a
  Stroke = 16,      // r g b a width
  FillLinear = 17,  // x0 y0 x1 y1 n (offset r g b a)*n
  FillRadial = 18,  // cx cy radius n (offset r g b a)*n
  Clip = 19,        // 0
  Text = 20,        // string-index x y size r g b a align bold width lines
                    // (y is the vertical middle of the text, Canvas2D textBaseline "middle";
                    // width 0: no box, else the text fits it over at most `lines` lines as
                    // engine/text_fit.h says)
  Picture = 21,     // string-index x y w h: the SVG file named by the string (a path inside
                    // the art folder), its view box drawn over the rectangle
};

// Number of float arguments of an opcode; for the gradient fills the last of them is the
// stop count n, and 5 * n floats of stops follow.
int argumentCount(Op op);

class Canvas {
 public:
  void save();
  void restore();
  void translate(double x, double y);
  void scale(double sx, double sy);
  void rotate(double radians);
  void alpha(double a);

  void beginPath();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void quadTo(double cx, double cy, double x, double y);
  void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void arc(double cx, double cy, double r, double a0, double a1);
  void rect(double x, double y, double w, double h);
  void closePath();

  void fill(Color c);
  void stroke(Color c, double width);
  void fillLinear(double x0, double y0, double x1, double y1,
                  std::initializer_list<GradientStop> stops);
  void fillRadial(double cx, double cy, double radius, std::initializer_list<GradientStop> stops);
  void clip();
  void text(std::string_view s, double x, double y, double size, Color c,
            TextAlign align = TextAlign::Left, bool bold = false, double width = 0, int lines = 1);

  // An SVG picture of the art folder, e.g. "items/07-brass-key.svg", its view box fitted to
  // the rectangle x, y, w, h.
  void picture(std::string_view file, double x, double y, double w, double h);

  // Conveniences built from the commands above.
  void roundRect(double x, double y, double w, double h, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void fillRect(double x, double y, double w, double h, Color c);

  void clear();
  const std::vector<float>& buffer() const { return buffer_; }
  const std::vector<std::string>& strings() const { return strings_; }
  // The strings the frame's text commands draw, in drawing order (not the pictures' files).
  std::vector<std::string> texts() const;

 private:
  void emit(Op op, std::initializer_list<double> args);
  void emitGradient(Op op, std::initializer_list<double> args,
                    std::initializer_list<GradientStop> stops);
  std::vector<float> buffer_;
  std::vector<std::string> strings_;
};

}  // namespace sr
