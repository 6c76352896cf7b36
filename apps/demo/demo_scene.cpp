#include "demo_scene.h"

#include <string>

#include "engine/shared.h"
#include "engine/stage.h"

namespace sr {

namespace {

constexpr double kButtonW = 200, kButtonH = 80;

// Covers x -100 to 100 and y -40 to 40 around the view's origin, the box that drawButton fills, so
// the touch area follows when the two size constants change.
std::vector<HitShape> buttonShape(const View&) {
  return {{HitShape::Kind::Rect, -kButtonW / 2, -kButtonH / 2, kButtonW, kButtonH}};
}

void drawBackground(Canvas& c, const View&) {
  c.beginPath();
  c.rect(0, 0, Stage::kWidth, Stage::kHeight);
  c.fillLinear(0, 0, 0, Stage::kHeight, {{0, rgb("#1d2b3a")}, {1, rgb("#0b1118")}});
}

void drawText(Canvas& c, const View& v) {
  c.text(v.text, 0, 0, 28, rgb("#e8eef5"), TextAlign::Center, true);
}

void drawLamp(Canvas& c, const View& v) {
  bool on = v.currentFrame() == 2;
  c.beginPath();
  c.arc(0, 0, 46, 0, 6.2831853);
  c.fillRadial(
      0, 0, 46,
      {{0, on ? rgb("#fff6b0") : rgb("#9aa3ad")}, {1, on ? rgb("#f0b400") : rgb("#4b535c")}});
  c.stroke(rgb("#0b1118"), 3);
}

void drawButton(Canvas& c, const View&) {
  c.roundRect(-kButtonW / 2, -kButtonH / 2, kButtonW, kButtonH, 16);
  c.fill(rgb("#2f80ed"));
  c.stroke(rgb("#cfe3ff"), 3);
  c.text("TAP", 0, 0, 32, rgb("#ffffff"), TextAlign::Center, true);
}

// Drawn from its top left corner, not centred like the button: at x 640 it covers 640 to 700.
void drawSlider(Canvas& c, const View&) { c.fillRect(0, 0, 60, 60, rgb("#27ae60")); }

}  // namespace

void buildDemoScene(Library& library, ArtRegistry& art) {
  art.add("demo", {drawBackground, {}});
  art.add("demo_text", {drawText, {}});
  art.add("demo_lamp", {drawLamp, {}});
  art.add("demo_button", {drawButton, buttonShape});
  art.add("demo_slider", {drawSlider, {}});

  library.add({.name = "demo_lamp", .frames = 2});
  library.add({.name = "demo",
               .children = {{"title", "demo_text", 1, 1, 400, 60},
                            {"lamp", "demo_lamp", 1, 1, 400, 160},
                            {"button", "demo_button", 1, 1, 400, 300},
                            {"counter", "demo_text", 1, 1, 400, 380},
                            {"slider", "demo_slider", 1, 1, 100, 410}},
               .construct = [](View& root) {
                 root.child("title")->text = "Seven Rooms engine demo";
                 root.child("counter")->text = "taps: 0";
                 // Captured by value below, because this local is gone by the time a tap arrives.
                 auto taps = Shared<int>::make(0);
                 root.child("button")->on(TouchKind::Tap, [taps](View& button) {
                   View& scene = *button.parent();
                   View& lamp = *scene.child("lamp");
                   lamp.gotoAndStop(lamp.currentFrame() == 1 ? 2 : 1);
                   // The count goes up before it is printed, so the first tap shows "taps: 1".
                   scene.child("counter")->text = "taps: " + std::to_string(++*taps);
                   View& slider = *scene.child("slider");
                   // The side is chosen from the present x: 100 is below 300 and goes to 640,
                   // while 640 goes back to 100.
                   scene.stage().tweens().to(slider, Prop::X, slider.x < 300 ? 640 : 100, 0.5);
                 });
               }});
}

}  // namespace sr
