#pragma once
// Runs a stage in the browser: requestAnimationFrame time drives the stage's one scheduler
// (through a FrameClock, so the clock moves at most FrameClock::kMaxStepMs per animation
// frame), a frame whose picture changed is handed to the page, and the page's pointer events
// (already in stage coordinates) reach the stage as touches.
#include <cstdint>

#include "engine/frame_clock.h"
#include "engine/frame_recorder.h"
#include "engine/stage.h"

namespace sr::web {

class WebHost {
 public:
  explicit WebHost(Stage& stage) : stage_(stage), clock_(stage.scheduler()) {}
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Makes this the host that the page reaches and starts the animation-frame loop; returns
  // at once. The host must outlive the page's use of it.
  void start();
  // One animation frame at page time `ms` (milliseconds, as requestAnimationFrame gives
  // them): the clock moves by the time passed since the previous frame, then the stage draws.
  // Returns whether the loop goes on.
  bool frame(double ms);
  // Moves the clock on by `ms` at once, as if that much page time had passed in one frame
  // (for tests and developers: reaching the ad break without waiting minutes).
  void skip(double ms);
  // Ends the loop at its next frame; touches no longer reach the stage.
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }

  void pointerDown(double x, double y) {
    if (!stopped_) stage_.pointerDown(x, y);
  }
  void pointerUp(double x, double y) {
    if (!stopped_) stage_.pointerUp(x, y);
  }
  void pointerCancel() { stage_.pointerCancel(); }

  Stage& stage() { return stage_; }
  // Frames handed to the page so far (an unchanged picture is not handed again).
  std::uint64_t presented() const { return frames_.newFrames(); }

 private:
  Stage& stage_;
  FrameClock clock_;
  FrameRecorder frames_;
  bool stopped_ = false;
};

// The host started last, or null.
WebHost* currentHost();

}  // namespace sr::web
