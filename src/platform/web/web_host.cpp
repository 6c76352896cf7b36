/*
 * Drives the stage from the browser's animation frames: a frame adds the time since the last one
 * to elapsedMs_, moves the scheduler to the matching moment and draws. draw hands the canvas to
 * the page only if its commands or strings differ from those shown last.
 */
#include "platform/web/web_host.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "platform/web/present.h"

namespace sr::web {

namespace {
WebHost* current = nullptr;

EM_BOOL onAnimationFrame(double ms, void* host) {
  return static_cast<WebHost*>(host)->frame(ms) ? EM_TRUE : EM_FALSE;
}
}  // namespace

WebHost* currentHost() { return current; }

WebHost::~WebHost() {
  if (current == this) current = nullptr;
}

void WebHost::start() {
  current = this;
  emscripten_request_animation_frame_loop(onAnimationFrame, this);
}

bool WebHost::frame(double ms) {
  if (stopped_) return false;
  Scheduler& clock = stage_.scheduler();
  if (lastFrameMs_) {
    // Clamped, so a page time that runs backwards adds nothing and a long gap adds at most
    // kMaxStepMs.
    elapsedMs_ += std::clamp(ms - *lastFrameMs_, 0.0, kMaxStepMs);
  } else {
    clockAtFirstFrame_ = clock.now();
  }
  lastFrameMs_ = ms;
  // Summed in milliseconds and converted once, so rounding does not build up frame by frame.
  Micros target = clockAtFirstFrame_ + millis(elapsedMs_);
  if (target > clock.now()) clock.advanceTo(target);
  draw();
  return !stopped_;
}

void WebHost::skip(double ms) {
  if (stopped_ || !(ms > 0)) return;
  Scheduler& clock = stage_.scheduler();
  // Before the first frame only the clock moves; that frame then takes the moved clock as its
  // starting point.
  if (!lastFrameMs_) {
    clock.advanceTo(clock.now() + millis(ms));
    return;
  }
  elapsedMs_ += ms;
  Micros target = clockAtFirstFrame_ + millis(elapsedMs_);
  if (target > clock.now()) clock.advanceTo(target);
}

void WebHost::draw() {
  canvas_.clear();
  stage_.render(canvas_);
  if (presented_ > 0 && canvas_.buffer() == shownCommands_ && canvas_.strings() == shownStrings_) {
    return;
  }
  present(canvas_);
  shownCommands_ = canvas_.buffer();
  shownStrings_ = canvas_.strings();
  ++presented_;
}

}  // namespace sr::web
