#pragma once
// Runs a stage in the browser: requestAnimationFrame time drives the stage's one scheduler
// (through a FrameClock, so the clock moves at most FrameClock::kMaxStepMs per animation
// frame), a frame whose picture changed is handed to the page, and the page's pointer events
// (already in stage coordinates) reach the stage as touches. While nothing animates, the loop
// sleeps until shortly before the next timer is due, or until the page stirs it (a touch, a
// service's answer); the frames it then runs see the clock at the same page times as ever.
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
  void stop();
  bool stopped() const { return stopped_; }
  // Something from the page is about to reach the stage: a sleeping loop wakes, its clock
  // caught up to the page's time first, and the next frame draws.
  void stir();

  void pointerDown(double x, double y) {
    stir();
    if (!stopped_) stage_.pointerDown(x, y);
  }
  void pointerUp(double x, double y) {
    stir();
    if (!stopped_) stage_.pointerUp(x, y);
  }
  void pointerCancel() {
    stir();
    stage_.pointerCancel();
  }

  Stage& stage() { return stage_; }
  // Frames handed to the page so far (an unchanged picture is not handed again).
  std::uint64_t presented() const { return frames_.newFrames(); }
  // Animation frames in which the stage was recorded (one where nothing can have changed is
  // not, and a sleeping loop has none).
  std::uint64_t recorded() const { return recorded_; }
  // Animation frames the loop has run (none while it sleeps).
  std::uint64_t loopFrames() const { return loopFrames_; }

 private:
  void run();
  // After a frame: stops the loop while nothing animates and the next timer is far enough
  // off, with a wake-up a little before it; true when it does.
  bool sleepIfStill();
  static void wake(void* host);

  Stage& stage_;
  FrameClock clock_;
  FrameRecorder frames_;
  bool stopped_ = false;
  bool stirred_ = true;  // the next frame records, whatever ran
  bool asleep_ = false;
  long wakeTimer_ = 0;
  double pageMs_ = 0;  // the page time the clock was last moved to
  std::uint64_t recorded_ = 0;
  std::uint64_t loopFrames_ = 0;
};

// The host started last, or null.
WebHost* currentHost();

}  // namespace sr::web
