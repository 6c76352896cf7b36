/*
 * Draws the shared pieces of the game's art straight onto a canvas and wraps some of them as Art
 * for the registry. buttonArt and textArt return lambdas that hold copies of their settings, and
 * addButtons and addDrawn register whole tables of such art. Labels travel as text ids and go
 * through say at each drawing. The one changing state here is the glintsOff flag, set by GlintsOff
 * and read by drawGlint.
 */
#include "art/art_kit.h"

#include <algorithm>
#include <utility>

#include "content/texts.h"
#include "engine/stage.h"

namespace sr::art {

namespace {

// Set while a GlintsOff lives.
bool glintsOff = false;

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

}  // namespace

// Lit from the upper left: a lighter top, a darker lower edge, a soft shadow below right.
std::string_view say(std::string_view id) { return content::texts().text(id); }

void drawButton(Canvas& c, std::string_view label, double w, double h, Color face,
                double textSize) {
  const double r = h / 4;
  // The shadow goes first, shifted 3 right and 4 down, so the face drawn next covers all but its
  // edge.
  c.roundRect(-w / 2 + 3, -h / 2 + 4, w, h, r);
  c.fill({0.08f, 0.07f, 0.12f, 0.35f});
  c.roundRect(-w / 2, -h / 2, w, h, r);
  c.fillLinear(-w / 4, -h / 2, w / 4, h / 2,
               {{0, mix(face, kInk, 0.22f)}, {0.55f, face}, {1, mix(face, kOutline, 0.3f)}});
  c.stroke(kOutline, 2.5);
  c.text(say(label), 0, 1, textSize, kInk, TextAlign::Center, true, w - 2 * kLabelMargin);
}

std::vector<HitShape> centredBox(double w, double h) {
  // Each side is raised on its own: a 120 x 40 face gets a 120 x 64 box that starts at (-60, -32).
  w = std::max(w, kMinTouch);
  h = std::max(h, kMinTouch);
  return {{HitShape::Kind::Rect, -w / 2, -h / 2, w, h}};
}

Art buttonArt(std::string label, double w, double h, Color face, double textSize) {
  return {[=](Canvas& c, const View& v) {
            // A button whose input is switched off looks it.
            c.save();
            // The fade sits between save and restore, so it does not carry over to what is drawn
            // next.
            if (!v.mouseEnabled) c.alpha(0.35);
            drawButton(c, label, w, h, face, textSize);
            c.restore();
          },
          [w, h](const View&) { return centredBox(w, h); },
          // Over a picture of its face: the label.
          [=](Canvas& c, const View& v) {
            c.save();
            if (!v.mouseEnabled) c.alpha(0.55);
            c.text(say(label), 0, 0, textSize, kInk, TextAlign::Center, true, w - 2 * kLabelMargin);
            c.restore();
          }};
}

void addButtons(ArtRegistry& art, std::span<const ButtonLook> table) {
  for (const ButtonLook& b : table) {
    // `face` is dereferenced here, so every row must point to a colour.
    art.add(std::string(b.symbol), buttonArt(std::string(b.label), b.w, b.h, *b.face, b.textSize));
  }
}

void addDrawn(ArtRegistry& art, std::span<const DrawnLook> table) {
  for (const DrawnLook& d : table) art.add(std::string(d.symbol), {d.draw, d.hit, d.over});
}

Art textArt(double size, Color color, bool bold) {
  return {
      [=](Canvas& c, const View& v) { c.text(v.text, 0, 0, size, color, TextAlign::Center, bold); },
      {}};
}

void drawTitle(Canvas& c, std::string_view title, double y, double size, double width) {
  c.text(say(title), Stage::kWidth / 2, y, size, kAccent, TextAlign::Center, true, width);
}

void drawBackdrop(Canvas& c, Color top, Color bottom) {
  c.beginPath();
  c.rect(0, 0, Stage::kWidth, Stage::kHeight);
  c.fillLinear(0, 0, 0, Stage::kHeight, {{0, top}, {1, bottom}});
}

// Keeping the earlier value lets these objects nest: when an inner one ends, glints stay off until
// the outer one ends too.
GlintsOff::GlintsOff() : before_(glintsOff) { glintsOff = true; }
GlintsOff::~GlintsOff() { glintsOff = before_; }

void drawGlint(Canvas& c, double x, double y) {
  if (glintsOff) return;
  c.ellipse(x, y, 16, 16);
  c.fillRadial(x, y, 16, {{0, {0.94f, 0.69f, 0.29f, 0.45f}}, {1, {0.94f, 0.69f, 0.29f, 0}}});
  c.beginPath();
  // Four curves join tips 9 units from the centre; their control points, only 1.5 off it on each
  // axis, pull the sides inward into a star.
  c.moveTo(x, y - 9);
  c.quadTo(x + 1.5, y - 1.5, x + 9, y);
  c.quadTo(x + 1.5, y + 1.5, x, y + 9);
  c.quadTo(x - 1.5, y + 1.5, x - 9, y);
  c.quadTo(x - 1.5, y - 1.5, x, y - 9);
  c.fill(kInk);
}

}  // namespace sr::art
