#pragma once
// The play clock (seconds played, score, its "mm:ss" text) and the countdown to the next ad
// break, each on its own 1-second timer, with the pause conditions they share. The values
// that outlive a run are in the saved record; the flags are this run's.
#include <string>

#include "engine/scheduler.h"
#include "engine/view.h"
#include "shell/input_lock.h"
#include "state/my_var.h"
#include "state/progress.h"

namespace sr::shell {

class PlayClock {
 public:
  // Seconds of play between two ad breaks.
  static constexpr int kAdInterval = kAdIntervalSeconds;
  // In its last seconds the countdown shows its second frame, a look that stands out, so that
  // a break never comes unannounced (and 0 keeps it until the next countdown's first tick).
  static constexpr int kBreakSoonSeconds = 10;
  static constexpr int kCountdownSoonFrame = 2;

  PlayClock(View& root, ShellRecord& saved, const MyVar& state, const InputLock& lock);
  PlayClock(const PlayClock&) = delete;
  PlayClock& operator=(const PlayClock&) = delete;

  // Play is under way (a game started or continued, not yet ended).
  bool gametimeStart() const { return gametimeStart_; }
  void setGametimeStart(bool on) { gametimeStart_ = on; }
  // The options menu pauses play while it is open.
  bool gametimePause() const { return gametimePause_; }
  void setGametimePause(bool on) { gametimePause_ = on; }
  // The app in the background pauses play.
  bool timedeactive() const { return timedeactive_; }
  void setTimedeactive(bool on) { timedeactive_ = on; }
  // The start-up screen: no play, no pause, no countdown.
  void resetFlags();

  // The clock's timer.
  void startClock() { gid_.start(); }
  bool clockRunning() const { return gid_.running(); }
  // The end of play: the clock stops and the escape counts as complete.
  void endPlay();

  // One second of the clock and of the countdown.
  void gametimer();
  void timerFun();
  // A new countdown of `kAdInterval` seconds, unless the escape is complete (then none).
  void initAds();
  // Stops the countdown's timer and starts it anew: there is one countdown timer at a time.
  void restartCountdownTimer();
  void stopCountdown() { tInt_.stop(); }
  bool countdownRunning() const { return tInt_.running(); }

  // Whether a pause condition holds for the play clock / the ad countdown now.
  bool clockPaused() const;
  bool countdownPaused() const;
  // "mm:ss" of the clock; "00:00" before its first tick.
  std::string clockText() const;

  // The clock `tmt` and the countdown `txt1` show the values as soon as they are made.
  void showClock(View& tmt) const;
  void showCountdown(View& txt1) const;

 private:
  View& root_;
  ShellRecord& saved_;
  const MyVar& state_;
  const InputLock& lock_;
  bool gametimeStart_ = false;
  bool gametimePause_ = false;
  bool timedeactive_ = false;
  RepeatingTimer tInt_;  // the ad countdown's 1-second timer
  RepeatingTimer gid_;   // the play clock's 1-second timer
};

}  // namespace sr::shell
