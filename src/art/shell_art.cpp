// The shell's pictures: the screens around the rooms, the placeholder rooms, the in-game
// buttons, the clock and the options menu.
#include <array>
#include <string>

#include "art/art_kit.h"
#include "art/game_art.h"
#include "content/texts.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "shell/screens.h"
#include "state/my_var.h"

namespace sr {

namespace {

using namespace art;

constexpr double kW = Stage::kWidth, kH = Stage::kHeight;
const Color kRate = rgb("#c48a2c");  // the rate button's face

// The screens' words, drawn over their pictures (or over the plain backdrops below).
void drawTitleWords(Canvas& c) {
  c.text(say(shell::kTitleHeading), kW / 2 + 3, 106, 66, {0.08f, 0.07f, 0.12f, 0.6f},
         TextAlign::Center, true, kTitleWidth);
  drawTitle(c, shell::kTitleHeading, 102, 66);
  c.text(say("title.tagline"), kW / 2, 160, 22, kInk, TextAlign::Center, false, kTitleWidth);
}

// The instructions: a small picture of each gesture, with its words.
void drawInstructionsWords(Canvas& c) {
  drawTitle(c, shell::kInstructionsHeading, 56, 40);
  struct Step {
    double x;
    const char* first;
    const char* second;
  };
  static const std::array<Step, 5> kSteps{{
      {104, "instructions.look", "instructions.look.more"},
      {252, "instructions.select", "instructions.select.more"},
      {400, "instructions.lens", "instructions.lens.more"},
      {548, "instructions.use", "instructions.use.more"},
      {696, "instructions.walk", "instructions.walk.more"},
  }};
  // Each step's words stay within its column.
  constexpr double kColumn = 144;
  for (const Step& s : kSteps) {
    c.text(say(s.first), s.x, 247, 19, kInk, TextAlign::Center, true, kColumn, 2);
    c.text(say(s.second), s.x, 297, 18, kInk, TextAlign::Center, false, kColumn, 2);
  }
  c.text(say("instructions.goal"), kW / 2, 343, 19, kAccent, TextAlign::Center, false, kTitleWidth);
}

void drawFinalWords(Canvas& c) {
  drawTitle(c, shell::kFinalHeading, 70, 54);
  c.text(say("final.score"), kW / 2, 124, 22, kInk, TextAlign::Center, true, kTitleWidth);
}

void drawScreenWords(Canvas& c, const View& shell) {
  switch (shell.currentFrame()) {
    case 2:
      return drawTitleWords(c);
    case 3:
      return drawInstructionsWords(c);
    case 12:
      return drawFinalWords(c);
    default:
      return;
  }
}

// The root: each screen's backdrop and words; rooms are drawn by their room frame. The
// pictures of art/shell take the backdrops' place.
void drawScreen(Canvas& c, const View& shell) {
  switch (shell.currentFrame()) {
    case 1:
      drawBackdrop(c, kNight, rgb("#05070b"));
      break;
    case 2:
    case 3:
      drawBackdrop(c, rgb("#22324a"), kNight);
      break;
    case 12:
      drawBackdrop(c, rgb("#2d4a32"), kNight);
      break;
    default:
      return;
  }
  drawScreenWords(c, shell);
}

// The start-up sequence: the name, and a bar that fills while its animation plays.
void drawStartup(Canvas& c, const View& v) {
  drawTitle(c, shell::kTitleHeading, 62, 56);
  double done = static_cast<double>(v.currentFrame() - 1) / (v.totalFrames() - 1);
  c.roundRect(250, 424, 300, 12, 6);
  c.fill(rgb("#3a4266"));
  if (done > 0) {
    c.roundRect(250, 424, 300 * done, 12, 6);
    c.fill(kAccent);
  }
  c.text(say(done > 0 ? "startup.opening" : "startup.loading"), kW / 2, 456, 17, kInk,
         TextAlign::Center, false, kTitleWidth);
}

// Placeholder room: walls, floor and the room's name, until the room's own art exists.
struct RoomLook {
  const char* name;  // a text id
  const char* wall;
};
constexpr std::array<RoomLook, kRoomCount> kRoomLooks{{
    {"room.1", "#7a5c43"},
    {"room.2", "#5d6e4e"},
    {"room.3", "#4f5f7a"},
    {"room.4", "#7a4f5a"},
    {"room.5", "#6a5a7f"},
    {"room.6", "#4f7472"},
    {"room.7", "#7f6a45"},
}};

void drawRoom(Canvas& c, const RoomLook& look) {
  c.fillRect(0, 0, kW, kH * 0.68, rgb(look.wall));
  c.beginPath();
  c.rect(0, kH * 0.68, kW, kH * 0.32);
  c.fillLinear(0, kH * 0.68, 0, kH, {{0, rgb("#3b2c20")}, {1, rgb("#1d150f")}});
  c.fillRect(0, kH * 0.68 - 4, kW, 8, rgb("#2a2018"));
  c.roundRect(kW / 2 - 130, 52, 260, 40, 10);
  c.fill({0, 0, 0, 0.35f});
  c.text(say(look.name), kW / 2, 72, 24, kInk, TextAlign::Center, true, 250);
}

// An arrow in a round face; `dir` is +1 for right, -1 for left. Frame 2 is an arrow that leads
// nowhere else: the left one is not drawn there (room 1 has no room before it), the right one's
// picture shows the end of the row.
Art arrowArt(double dir) {
  constexpr double kR = 30;
  constexpr double kTouchR = kR > kMinTouch / 2 ? kR : kMinTouch / 2;
  return {[dir](Canvas& c, const View& v) {
            if (v.currentFrame() == 2 && dir < 0) return;
            c.ellipse(0, 0, kR, kR);
            c.fill({0, 0, 0, 0.45f});
            c.stroke(kInk, 2);
            c.beginPath();
            c.moveTo(-10 * dir, -14);
            c.lineTo(14 * dir, 0);
            c.lineTo(-10 * dir, 14);
            c.closePath();
            c.fill(kInk);
          },
          [](const View&) {
            return std::vector<HitShape>{
                {HitShape::Kind::Ellipse, -kTouchR, -kTouchR, 2 * kTouchR, 2 * kTouchR}};
          }};
}

// Continue: frame 1 is its inactive look, frame 2 its active look.
Art continueArt() {
  constexpr double kBw = 220, kBh = 60;
  return {[](Canvas& c, const View& v) {
            bool active = v.currentFrame() == 2;
            drawButton(c, "button.continue", kBw, kBh, active ? kNeutral : kInactive, 26);
          },
          [](const View&) { return centredBox(kBw, kBh); }};
}

void drawClockBadge(Canvas& c, const View&) {
  c.roundRect(-55, -16, 110, 32, 10);
  c.fill({0, 0, 0, 0.55f});
}

// Seconds to the next ad break, on a dark backing so it reads over any room or zoom view; in
// its last seconds (frame 2) on Amber, larger and ringed, so the break is expected.
// Its plate is wide enough for the longest language's words at full size.
constexpr double kCountdownW = 158;
void drawCountdown(Canvas& c, const View& v) {
  const std::string words = content::texts().format("countdown", {{"n", v.text}});
  if (v.currentFrame() == 2) {
    c.roundRect(0, -18, kCountdownW, 36, 10);
    c.fill(kAccent);
    c.stroke(kInk, 2.5);
    c.text(words, kCountdownW / 2, 0, 20, rgb("#2a1d10"), TextAlign::Center, true, kCountdownW - 8);
    return;
  }
  c.roundRect(0, -16, kCountdownW, 32, 9);
  c.fill({0, 0, 0, 0.6f});
  c.text(words, kCountdownW / 2, 0, 18, rgb("#f2ede4"), TextAlign::Center, true, kCountdownW - 8);
}

// The notice: a hint that fades out and is gone at its label "end". It sits on a dark plate
// with a soft shadow and an Amber rim, in bold, so that it reads over the busy room picture at
// phone size.
void drawNotice(Canvas& c, const View& v) {
  int left = v.totalFrames() - v.currentFrame();
  if (left <= 0) return;
  constexpr double w = 520, h = 58;
  c.save();
  if (left < 30) c.alpha(left / 30.0);
  c.roundRect(-w / 2 + 3, -h / 2 + 4, w, h, 14);
  c.fill({0.08f, 0.07f, 0.12f, 0.35f});
  c.roundRect(-w / 2, -h / 2, w, h, 14);
  c.fill({kNight.r, kNight.g, kNight.b, 0.92f});
  c.stroke(kAccent, 2);
  c.text(say("notice"), 0, 0, 21, kInk, TextAlign::Center, true, w - 28, 2);
  c.restore();
}

// The options menu: a dimmed stage (which takes touch, so nothing under it can be tapped) and
// its panel.
void drawMenu(Canvas& c, const View&) {
  c.fillRect(0, 0, kW, kH, {0.08f, 0.07f, 0.12f, 0.6f});
  constexpr double top = 10, height = 462;
  c.roundRect(kW / 2 - 214, top + 6, 440, height, 18);
  c.fill({0.08f, 0.07f, 0.12f, 0.4f});
  c.roundRect(kW / 2 - 220, top, 440, height, 18);
  c.fillLinear(kW / 2 - 220, top, kW / 2 + 220, top + height, {{0, rgb("#3a4266")}, {1, kNight}});
  c.stroke(kOutline, 2.5);
  c.roundRect(kW / 2 - 212, top + 8, 424, height - 16, 13);
  c.stroke(kAccent, 1.5);
  drawTitle(c, "menu", top + 34, 32, 400);
}

// A menu row of kRowW x kRowH: its backing and its words (a text id) at the left, fitted to
// the room the row leaves them.
constexpr double kRowW = 320, kRowH = 56;
void drawRow(Canvas& c, std::string_view what, double wordsWidth) {
  c.roundRect(-kRowW / 2, -kRowH / 2 + 4, kRowW, kRowH - 8, 12);
  c.fill({0.08f, 0.07f, 0.12f, 0.35f});
  c.text(say(what), -kRowW / 2 + 18, 0, 20, kInk, TextAlign::Left, true, wordsWidth, 2);
}

// A switch: its words and a pill whose knob sits right (on, Moss) or left (off, Slate).
// `onFrame` is the frame that shows it on.
Art switchArt(const char* what, int onFrame) {
  constexpr double px = kRowW / 2 - 52, pw = 64, ph = 32;
  return {[what, onFrame](Canvas& c, const View& v) {
            bool on = v.currentFrame() == onFrame;
            drawRow(c, what, px - pw / 2 - 12 + kRowW / 2 - 18);
            c.roundRect(px - pw / 2, -ph / 2, pw, ph, ph / 2);
            c.fill(on ? kGo : kInactive);
            c.stroke(kOutline, 2.5);
            const double knob = on ? px + pw / 2 - ph / 2 : px - pw / 2 + ph / 2;
            c.ellipse(knob + 1.5, 2, 11, 11);
            c.fill({0.08f, 0.07f, 0.12f, 0.3f});
            c.ellipse(knob, 0, 11, 11);
            c.fill(kInk);
            c.stroke(kOutline, 1.5);
          },
          [](const View&) { return centredBox(kRowW, kRowH); }};
}

// The Language row: its word, and the language in use, by its own name, on a plate at the
// right that a press steps on.
void drawLanguageRow(Canvas& c, const View&) {
  constexpr double plateW = 128, plateH = 34, plateX = kRowW / 2 - 12 - plateW / 2;
  drawRow(c, "menu.language", plateX - plateW / 2 - 12 + kRowW / 2 - 18);
  c.roundRect(plateX - plateW / 2, -plateH / 2, plateW, plateH, 10);
  c.fill(kNeutral);
  c.stroke(kOutline, 2.5);
  c.text(say("language"), plateX, 1, 18, kInk, TextAlign::Center, true, plateW - 16);
}

void drawCurtain(Canvas& c, const View&) { c.fillRect(0, 0, kW, kH, rgb("#000000")); }

}  // namespace

void registerShellArt(ArtRegistry& art, const ArtContext&) {
  static constexpr DrawnLook kDrawn[] = {
      {"Ads", drawScreen, nullptr, drawScreenWords},
      {"startup", drawStartup},
      {"curtain", drawCurtain},
      {"tmt", drawClockBadge},
      {"txt1", drawCountdown},
      {"ntxt", drawNotice},
      {"menubg", drawMenu,
       [](const View&) {
         return std::vector<HitShape>{{HitShape::Kind::Rect, 0, 0, kW, kH}};
       }},
      {"lang_btn", drawLanguageRow, [](const View&) { return centredBox(kRowW, kRowH); }},
  };
  static constexpr ButtonLook kButtons[] = {
      {"play_btn", "button.play", 220, 64, &kGo, 30},
      {"next_btn", "button.next", 200, 60, &kGo, 28},
      {"again_btn", "button.again", 240, 64, &kGo, 28},
      {"rateBtn", "button.rate", 116, 46, &kRate, 20},
      {"shell_down_btn", "button.down", 120, 40, &kNeutral},
      {"menubtn", "button.menu", 88, 44, &kNeutral, 19},
      {"menuclose_btn", "button.close", 160, 56, &kNeutral},
  };
  addDrawn(art, kDrawn);
  addButtons(art, kButtons);
  art.add("loadbtn", continueArt());
  art.add("total_txt", textArt(72, kAccent, true));
  art.add("timer_txt", textArt(20, kInk, true));
  for (size_t i = 0; i < kRoomLooks.size(); ++i) {
    const RoomLook& look = kRoomLooks[i];
    art.add("room" + std::to_string(i + 1),
            {[&look](Canvas& c, const View&) { drawRoom(c, look); }, {}});
  }
  art.add("Right_btn", arrowArt(1));
  art.add("Left_btn", arrowArt(-1));
  art.add("bg_snd", switchArt("menu.music", 1));
  art.add("e_snd", switchArt("menu.effects", 1));
  art.add("fit_btn", switchArt("menu.fit", 2));
  art.add("fullscreen_btn", switchArt("menu.fullscreen", 2));
}

}  // namespace sr
