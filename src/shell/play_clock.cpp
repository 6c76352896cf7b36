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

bool Ads::countdownPaused() const { return clockPaused() || gameStatus; }

std::string Ads::clockText() const { return min.empty() ? "00:00" : min + ":" + sec; }

void Ads::gametimer() {
  if (clockPaused() || timerunss >= kMostPlaySeconds) return;
  ++timerunss;
  min = twoDigits(timerunss / 60);
  sec = twoDigits(timerunss % 60);
  score += kPointsPerSecond;
  View* tmt = root_.child("tmt");
  if (View* text = tmt ? tmt->child("timer_txt") : nullptr) text->text = clockText();
}

void Ads::restartCountdownTimer() {
  tInt.stop();
  tInt.start();
}

void Ads::initAds() {
  if (!gameStatus) {
    timeCnt = kAdInterval;
    restartCountdownTimer();
  } else {
    tInt.stop();
  }
}

void Ads::timerFun() {
  if (countdownPaused()) return;
  if (timeCnt > 0) --timeCnt;
  if (View* text = root_.child("txt1")) text->text = std::to_string(timeCnt);
  if (timeCnt <= 0) {
    // An animation that holds the input lock would give input back in the middle of the
    // break (and the break's own release in the middle of the animation): the break waits at 0
    // for a counted second with input free.
    if (root_.stage().inputLocked()) return;
    timeCnt = kAdInterval;
    root_.child("nMc")->gotoAndStop("adv");
    restartCountdownTimer();
  }
}

// The clock and countdown views show the shell's values as soon as they are made.
void setUpClock(View& tmt) { tmt.child("timer_txt")->text = shellOf(tmt).clockText(); }
void setUpCountdownText(View& txt1) { txt1.text = std::to_string(shellOf(txt1).timeCnt); }

}  // namespace sr::shell
