/*
 * Runs two one-second timers over the saved record: one counts play time and score, the other
 * counts down to the ad break. Pausing does not stop them; each tick checks the flags and state
 * afresh and returns early, so the counts resume where they stood.
 */
#include "shell/play_clock.h"

#include "engine/stage.h"

namespace sr::shell {

namespace {

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

}  // namespace

PlayClock::PlayClock(View& root, ShellRecord& saved, const MyVar& state, const InputLock& lock)
    : root_(root),
      saved_(saved),
      state_(state),
      lock_(lock),
      tInt_(root.stage().scheduler(), 1000, [this] { timerFun(); }),
      gid_(root.stage().scheduler(), 1000, [this] { gametimer(); }) {}

void PlayClock::resetFlags() {
  gametimePause_ = saved_.gameStatus = timedeactive_ = gametimeStart_ = false;
  saved_.timeCnt = 0;
}

// With `gameStatus` set, the countdown stays paused and `initAds` stops its timer instead of
// refilling it.
void PlayClock::endPlay() {
  gid_.stop();
  saved_.gameStatus = true;
}

bool PlayClock::clockPaused() const {
  const View* holder = root_.child("nMc");
  bool breakRunning = holder && holder->currentLabel() == "adv";
  return !gametimeStart_ || gametimePause_ || timedeactive_ || state_.monVal ||
         state_.Hint_clicked || breakRunning;
}

bool PlayClock::countdownPaused() const { return clockPaused() || saved_.gameStatus; }

std::string PlayClock::clockText() const {
  // `min` is empty from a reset until the first counted second.
  return saved_.min.empty() ? "00:00" : saved_.min + ":" + saved_.sec;
}

void PlayClock::gametimer() {
  // At the limit the score stops growing along with the time.
  if (clockPaused() || saved_.timerunss >= kMostPlaySeconds) return;
  ++saved_.timerunss;
  // 125 seconds give "02" and "05"; minutes are not carried into hours.
  saved_.min = twoDigits(saved_.timerunss / 60);
  saved_.sec = twoDigits(saved_.timerunss % 60);
  saved_.score += kPointsPerSecond;
  View* tmt = root_.child("tmt");
  if (View* text = tmt ? tmt->child("timer_txt") : nullptr) text->text = clockText();
}

void PlayClock::restartCountdownTimer() {
  tInt_.stop();
  tInt_.start();
}

void PlayClock::initAds() {
  if (!saved_.gameStatus) {
    saved_.timeCnt = kAdInterval;
    restartCountdownTimer();
  } else {
    tInt_.stop();
  }
}

void PlayClock::timerFun() {
  if (countdownPaused()) return;
  // The second that takes the count from 1 to 0 also starts the break below, unless input is
  // locked.
  if (saved_.timeCnt > 0) --saved_.timeCnt;
  if (View* text = root_.child("txt1")) showCountdown(*text);
  if (saved_.timeCnt <= 0) {
    // An animation that holds the input lock would give input back in the middle of the
    // break (and the break's own release in the middle of the animation): the break waits at 0
    // for a counted second with input free.
    if (lock_.locked()) return;
    // The count is refilled after the text was drawn, so `txt1` keeps showing 0 through the break,
    // while the "adv" label holds both counts.
    saved_.timeCnt = kAdInterval;
    if (View* holder = root_.child("nMc")) holder->gotoAndStop("adv");
    restartCountdownTimer();
  }
}

void PlayClock::showClock(View& tmt) const {
  if (View* text = tmt.child("timer_txt")) text->text = clockText();
}

void PlayClock::showCountdown(View& txt1) const {
  txt1.text = std::to_string(saved_.timeCnt);
  txt1.gotoAndStop(saved_.timeCnt <= kBreakSoonSeconds ? kCountdownSoonFrame : 1);
}

}  // namespace sr::shell
