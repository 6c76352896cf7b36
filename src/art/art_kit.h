#pragma once
// Small drawing pieces shared by the game's art: the palette, buttons and texts.
#include <span>
#include <string>
#include <string_view>

#include "engine/art.h"
#include "engine/canvas.h"

namespace sr::art {

// The house palette (art/STYLE.md).
inline const Color kInk = rgb("#fff3d2");       // Candle: light text
inline const Color kDarkInk = rgb("#15131f");   // Ink: text on light faces
inline const Color kNight = rgb("#232842");     // Night: the screens around the rooms
inline const Color kAccent = rgb("#f0b04a");    // Amber: titles, glow
inline const Color kGo = rgb("#3f7a58");        // Moss: main actions
inline const Color kNeutral = rgb("#2f6d74");   // Teal: other buttons
inline const Color kInactive = rgb("#5e6a92");  // Slate: a button that does nothing now
inline const Color kOutline = rgb("#15131f");   // Ink: outlines
// The smallest touch area, in stage units: 44 CSS px on a 390 px-high phone whose banner
// leaves the stage 340 px.
inline constexpr double kMinTouch = 64;
// The widest a heading across the stage may be.
inline constexpr double kTitleWidth = 720;
// A label's margin inside its button, on each side.
inline constexpr double kLabelMargin = 10;

// The text of `id` in the language the game speaks.
std::string_view say(std::string_view id);

// A rounded face of w x h centred on the origin, with the text `label` (an id) fitted to it.
void drawButton(Canvas& c, std::string_view label, double w, double h, Color face,
                double textSize = 22);
// The hit shape of such a face, at least kMinTouch across.
std::vector<HitShape> centredBox(double w, double h);
// A labelled button that takes touch over its face; `label` is a text id.
Art buttonArt(std::string label, double w, double h, Color face, double textSize = 22);
// Labelled buttons as constant data: a table of these registers one `buttonArt` per row.
struct ButtonLook {
  std::string_view symbol;
  std::string_view label;  // a text id
  double w = 0, h = 0;
  const Color* face = nullptr;
  double textSize = 22;
};
void addButtons(ArtRegistry& art, std::span<const ButtonLook> table);
// Art drawn by plain functions, as constant data; a function left out is none.
struct DrawnLook {
  std::string_view symbol;
  void (*draw)(Canvas&, const View&) = nullptr;
  std::vector<HitShape> (*hit)(const View&) = nullptr;
  void (*over)(Canvas&, const View&) = nullptr;
};
void addDrawn(ArtRegistry& art, std::span<const DrawnLook> table);
// The glint of an active place (a hotspot, an item to take, a clue to read): a four-point
// Amber star with a soft halo, centred on x, y.
void drawGlint(Canvas& c, double x, double y);
// While one lives, glints are left out: the room drawn as the backdrop of a close-up shows its
// things as they are, but marks nothing as active there, since nothing there takes a touch.
class GlintsOff {
 public:
  GlintsOff();
  ~GlintsOff();
  GlintsOff(const GlintsOff&) = delete;
  GlintsOff& operator=(const GlintsOff&) = delete;

 private:
  bool before_;
};
// A view's own text, centred on its origin.
Art textArt(double size, Color color, bool bold = false);
// A heading (a text id) centred on the stage, fitted to `width`.
void drawTitle(Canvas& c, std::string_view title, double y, double size = 52,
               double width = kTitleWidth);
// The stage filled with a vertical gradient from `top` to `bottom`.
void drawBackdrop(Canvas& c, Color top, Color bottom);

}  // namespace sr::art
