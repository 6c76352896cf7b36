#include "engine/frame_clock.h"

#include <algorithm>

namespace sr {

void FrameClock::frame(double ms) {
  if (lastFrameMs_) {
    elapsedMs_ += std::clamp(ms - *lastFrameMs_, 0.0, kMaxStepMs + sleepMs_);
  } else {
    clockAtFirstFrame_ = clock_.now();
  }
  sleepMs_ = 0;
  lastFrameMs_ = ms;
  catchUp();
}

void FrameClock::skip(double ms) {
  if (!(ms > 0)) return;
  if (!lastFrameMs_) {
    clock_.advanceTo(clock_.now() + millis(ms));
    return;
  }
  elapsedMs_ += ms;
  catchUp();
}

// Summed in milliseconds and converted once, so rounding does not build up frame by frame.
void FrameClock::catchUp() {
  Micros target = clockAtFirstFrame_ + millis(elapsedMs_);
  if (target > clock_.now()) clock_.advanceTo(target);
}

}  // namespace sr
