// The play clock and score, and the countdown to the next ad break.
#include <string>

#include "platform/stage.h"
#include "shell/ads.h"
#include "shell/screens.h"

namespace sr::shell {

namespace {

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

bool Ads::clockPaused() const {
  const View* holder = root_.child("nMc");
  bool breakRunning = holder && holder->currentLabel() == "adv";
  return !gametimeStart || gametimePause || timedeactive || state_.monVal || state_.Hint_clicked ||
         breakRunning;
}

bool Ads::countdownPaused() const { return clockPaused() || saved.gameStatus; }

std::string Ads::clockText() const {
  return saved.min.empty() ? "00:00" : saved.min + ":" + saved.sec;
}

void Ads::gametimer() {
  if (clockPaused() || saved.timerunss >= kMostPlaySeconds) return;
  ++saved.timerunss;
  saved.min = twoDigits(saved.timerunss / 60);
  saved.sec = twoDigits(saved.timerunss % 60);
  saved.score += kPointsPerSecond;
  View* tmt = root_.child("tmt");
  if (View* text = tmt ? tmt->child("timer_txt") : nullptr) text->text = clockText();
}

void Ads::restartCountdownTimer() {
  tInt.stop();
  tInt.start();
}

void Ads::initAds() {
  if (!saved.gameStatus) {
    saved.timeCnt = kAdInterval;
    restartCountdownTimer();
  } else {
    tInt.stop();
  }
}

void Ads::timerFun() {
  if (countdownPaused()) return;
  if (saved.timeCnt > 0) --saved.timeCnt;
  if (View* text = root_.child("txt1")) text->text = std::to_string(saved.timeCnt);
  if (saved.timeCnt <= 0) {
    // An animation that holds the input lock would give input back in the middle of the
    // break (and the break's own release in the middle of the animation): the break waits at 0
    // for a counted second with input free.
    if (root_.stage().inputLocked()) return;
    saved.timeCnt = kAdInterval;
    root_.child("nMc")->gotoAndStop("adv");
    restartCountdownTimer();
  }
}

// The clock and countdown views show the shell's values as soon as they are made.
void setUpClock(View& tmt) { tmt.child("timer_txt")->text = shellOf(tmt).clockText(); }
void setUpCountdownText(View& txt1) { txt1.text = std::to_string(shellOf(txt1).saved.timeCnt); }

}  // namespace sr::shell
