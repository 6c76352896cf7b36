#include "art/art_kit.h"

#include <utility>

#include "platform/stage.h"

namespace sr::art {

void drawButton(Canvas& c, const std::string& label, double w, double h, Color face,
                double textSize) {
  c.roundRect(-w / 2 + 2, -h / 2 + 4, w, h, h / 4);  // shadow
  c.fill({0, 0, 0, 0.35f});
  c.roundRect(-w / 2, -h / 2, w, h, h / 4);
  c.fill(face);
  c.stroke(kOutline, 2);
  c.text(label, 0, 0, textSize, kInk, TextAlign::Center, true);
}

std::vector<HitShape> centredBox(double w, double h) {
  return {{HitShape::Kind::Rect, -w / 2, -h / 2, w, h}};
}

Art buttonArt(std::string label, double w, double h, Color face, double textSize) {
  return {[=](Canvas& c, const View& v) {
            // A button whose input is switched off looks it.
            c.save();
            if (!v.mouseEnabled) c.alpha(0.35);
            drawButton(c, label, w, h, face, textSize);
            c.restore();
          },
          [w, h](const View&) { return centredBox(w, h); },
          // Over a picture of its face: the label.
          [=](Canvas& c, const View& v) {
            c.save();
            if (!v.mouseEnabled) c.alpha(0.55);
            c.text(label, 0, 0, textSize, kInk, TextAlign::Center, true);
            c.restore();
          }};
}

Art textArt(double size, Color color, bool bold) {
  return {
      [=](Canvas& c, const View& v) { c.text(v.text, 0, 0, size, color, TextAlign::Center, bold); },
      {}};
}

void drawTitle(Canvas& c, const std::string& title, double y, double size) {
  c.text(title, Stage::kWidth / 2, y, size, kAccent, TextAlign::Center, true);
}

void drawBackdrop(Canvas& c, Color top, Color bottom) {
  c.beginPath();
  c.rect(0, 0, Stage::kWidth, Stage::kHeight);
  c.fillLinear(0, 0, 0, Stage::kHeight, {{0, top}, {1, bottom}});
}

}  // namespace sr::art
