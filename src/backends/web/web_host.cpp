#include "backends/web/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <optional>

#include "backends/web/present.h"

namespace sr::web {

namespace {
WebHost* current = nullptr;

// A sleeping loop wakes this long before the next timer is due, so that the animation frame
// that runs it is the same as if the loop had not slept (a page timer can fire late), and
// sleeps only when the timer is at least twice as far off.
constexpr double kWakeEarlyMs = 50;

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
  run();
}

void WebHost::run() {
  asleep_ = false;
  emscripten_request_animation_frame_loop(onAnimationFrame, this);
}

bool WebHost::frame(double ms) {
  if (stopped_) return false;
  ++loopFrames_;
  // Without a touch, a tween, a playing timeline or a timer run, the picture is the last one.
  const bool moving = stirred_ || stage_.animating();
  const std::uint64_t eventsBefore = stage_.scheduler().eventsRun();
  // A frame stamped before the moment a touch woke the loop moves the clock from that moment.
  pageMs_ = std::max(pageMs_, ms);
  clock_.frame(pageMs_);
  stirred_ = false;
  if (moving || stage_.scheduler().eventsRun() != eventsBefore) {
    ++recorded_;
    if (frames_.record(stage_)) present(frames_.canvas());
  }
  return !stopped_ && !sleepIfStill();
}

bool WebHost::sleepIfStill() {
  if (stirred_ || stage_.animating()) return false;
  const Scheduler& scheduler = stage_.scheduler();
  const std::optional<Micros> next = scheduler.nextEventTime();
  const double untilMs = next ? static_cast<double>(*next - scheduler.now()) / 1000.0 : 0;
  if (next && untilMs < 2 * kWakeEarlyMs) return false;
  asleep_ = true;
  if (next) {
    clock_.sleep(untilMs);
    wakeTimer_ = emscripten_set_timeout(&WebHost::wake, untilMs - kWakeEarlyMs, this);
  }
  return true;
}

void WebHost::wake(void* host) {
  auto& self = *static_cast<WebHost*>(host);
  self.wakeTimer_ = 0;
  if (self.asleep_ && !self.stopped_) self.run();
}

void WebHost::stir() {
  if (stopped_) return;
  stirred_ = true;
  if (!asleep_) return;
  if (wakeTimer_) emscripten_clear_timeout(wakeTimer_);
  wakeTimer_ = 0;
  pageMs_ = std::max(pageMs_, emscripten_get_now());
  clock_.frame(pageMs_);
  run();
}

void WebHost::stop() {
  stopped_ = true;
  if (wakeTimer_) emscripten_clear_timeout(wakeTimer_);
  wakeTimer_ = 0;
}

void WebHost::skip(double ms) {
  stir();
  if (!stopped_) clock_.skip(ms);
}

}  // namespace sr::web
