#include "art/services_art.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/art_kit.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "shell/screens.h"

namespace sr {

namespace {

using namespace art;

constexpr double kW = Stage::kWidth, kH = Stage::kHeight;
const Color kDim{0, 0, 0, 0.6f};
const Color kCard = rgb("#263447");
const Color kQuit = rgb("#a5483e");

// The whole stage, as a hit shape: a cover that nothing under it can be touched through.
std::vector<HitShape> wholeStage(const View&) { return {{HitShape::Kind::Rect, 0, 0, kW, kH}}; }

// A dimmed stage with a card in its middle, a heading and lines of text (text ids).
void drawCard(Canvas& c, double w, double h, std::string_view heading,
              std::initializer_list<std::string_view> lines) {
  c.fillRect(0, 0, kW, kH, kDim);
  double top = (kH - h) / 2;
  c.roundRect((kW - w) / 2, top, w, h, 18);
  c.fill(kCard);
  c.stroke(kAccent, 3);
  drawTitle(c, heading, top + 44, 32, w - 40);
  double y = top + 94;
  for (std::string_view line : lines) {
    c.text(say(line), kW / 2, y, 19, kInk, TextAlign::Center, false, w - 40);
    y += 30;
  }
}

// The ad break: a notice with a bar that fills while it runs, then a word of thanks.
void drawBreak(Canvas& c, const View& v) {
  constexpr int kNoticeEnd = 99;
  bool notice = v.currentFrame() <= kNoticeEnd;
  drawCard(c, 440, 200, "break", {notice ? "break.wait" : "break.thanks"});
  double done = std::min(1.0, static_cast<double>(v.currentFrame() - 1) / (kNoticeEnd - 1));
  c.roundRect(kW / 2 - 150, 300, 300, 14, 7);
  c.fill(rgb("#2a3342"));
  if (done > 0) {
    c.roundRect(kW / 2 - 150, 300, 300 * done, 14, 7);
    c.fill(kAccent);
  }
}

void drawPopup(Canvas& c, const View&) {
  drawCard(c, 500, 250, "offline", {"offline.line1", "offline.line2"});
}

void drawOffer(Canvas& c, const View&) {
  drawCard(c, 520, 250, "offer", {"offer.line1", "offer.line2"});
}

// The notice that progress cannot be kept: seen from its frame 2, fading out at its end.
void drawSaveNotice(Canvas& c, const View& v) {
  const int left = v.totalFrames() - v.currentFrame();
  if (v.currentFrame() < 2 || left <= 0) return;
  c.save();
  if (left < 30) c.alpha(left / 30.0);
  c.roundRect(-290, -18, 580, 36, 12);
  c.fill({0, 0, 0, 0.6f});
  c.stroke(kAccent, 1.5);
  c.text(say(shell::kSaveFailedLine), 0, 0, 18, kInk, TextAlign::Center, true, 560);
  c.restore();
}

void drawTakenOver(Canvas& c, const View&) {
  drawCard(c, 620, 270, shell::kTakenOverLine, {"store.other.tab.line1", "store.other.tab.line2"});
}

// The rating prompt where the game draws it: its three answers stand in a row under it.
void drawRatingCard(Canvas& c, const View&) {
  drawCard(c, 720, 230, "rating.title", {"rating.message"});
}

void drawPrivacyLink(Canvas& c, const View&) {
  c.text(say("privacy.link"), 0, 0, 18, kInk, TextAlign::Center, false, 124);
  c.beginPath();
  c.moveTo(-60, 12);
  c.lineTo(60, 12);
  c.stroke(kInk, 1);
}

}  // namespace

void registerServicesArt(ArtRegistry& art, const ArtContext&) {
  static constexpr DrawnLook kDrawn[] = {
      {"ins", drawBreak},
      {"popUp", drawPopup, wholeStage},
      {"savenote", drawSaveNotice},
      {"takenover", drawTakenOver, wholeStage},
      {"ratecard", drawRatingCard, wholeStage},
      {"watch_vid", drawOffer, wholeStage},
      {"privacy_btn", drawPrivacyLink, [](const View&) { return centredBox(130, 30); }},
  };
  static constexpr ButtonLook kButtons[] = {
      {"okBtn", "button.quit", 160, 52, &kQuit, 24},
      {"walk_btn", "button.hint", 80, 44, &kGo, 19},
      {"vid_Btn", "button.watch", 190, 54, &kGo, 20},
      {"vidNo_Btn", "button.decline", 190, 54, &kNeutral, 20},
      // 64 high: a fingertip (44 CSS px) on a phone whose banner leaves the stage 340 px.
      {"here_btn", shell::kTakeOverButton, 220, 64, &kGo, 24},
      {"rate_now_btn", "rating.rate", 210, 64, &kGo, 20},
      {"rate_later_btn", "rating.later", 226, 64, &kNeutral, 20},
      {"rate_never_btn", "rating.never", 226, 64, &kNeutral, 20},
  };
  addDrawn(art, kDrawn);
  addButtons(art, kButtons);
}

}  // namespace sr
