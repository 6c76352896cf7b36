#pragma once
// Drives the one scheduler from a host's real time (animation frames, a window's loop). Each
// frame moves the clock by the time passed since the previous frame, at most kMaxStepMs, so a
// host that got no frames for a while (a page out of sight, a stalled window) does not run a
// burst of timers when it comes back.
#include <optional>

#include "engine/scheduler.h"

namespace sr {

class FrameClock {
 public:
  static constexpr double kMaxStepMs = 250;

  explicit FrameClock(Scheduler& clock) : clock_(clock) {}

  // One frame at host time `ms` (milliseconds from any fixed origin): the clock moves by the
  // time passed since the previous frame, at most kMaxStepMs; the first frame moves nothing.
  void frame(double ms);
  // Moves the clock on by `ms` at once, as if that much host time had passed in one frame.
  void skip(double ms);
  // The host sends no frame for about `ms` on purpose (nothing is due before then): the next
  // frame may move the clock by that much more than kMaxStepMs.
  void sleep(double ms) { sleepMs_ = ms > 0 ? ms : 0; }

 private:
  void catchUp();

  Scheduler& clock_;
  std::optional<double> lastFrameMs_;
  double elapsedMs_ = 0;  // clock time given since the first frame
  double sleepMs_ = 0;    // the gap before the next frame that the host planned
  Micros clockAtFirstFrame_ = 0;
};

}  // namespace sr
