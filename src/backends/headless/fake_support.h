#pragma once
// Pieces shared by the fake services: a record of what was asked, a queue of scripted
// outcomes, and the answers still on their way.
//
// A fake answers a request (an ad loading, the player answering a prompt) kFakeAnswerMs later
// on the virtual clock, through a one-shot delay of the scheduler, never inside the request:
// so the caller sees the same order of events as on a device, and a caller that requests again
// from a failure handler loops through the clock instead of recursing.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scheduler.h"
#include "engine/shared_fn.h"

namespace sr {

inline constexpr double kFakeAnswerMs = 1000;

// Outcome of one request to a fake ad service.
enum class Outcome {
  Fill,    // the ad arrives
  Fail,    // the service answers that none arrived
  Refuse,  // the service refuses the request; no answer follows
};

// What was asked of a fake, one line per request, in order ("play Button").
class CallLog {
 public:
  const std::vector<std::string>& calls() const { return calls_; }

 protected:
  void record(std::string call) { calls_.push_back(std::move(call)); }

 private:
  std::vector<std::string> calls_;
};

// Runs an event's handler, if one is installed, through a copy: a handler may replace itself.
template <typename Handler, typename... Args>
void fire(const Handler& handler, Args&&... args) {
  if (!handler) return;
  Handler copy = handler;
  copy(std::forward<Args>(args)...);
}

// Outcomes scripted for the next requests, one per request, then the default for the rest.
template <typename T>
class Script {
 public:
  explicit Script(T fallback) : fallback_(fallback) {}
  void push(T outcome) { queue_.push_back(outcome); }
  void setDefault(T outcome) { fallback_ = outcome; }
  T next() {
    if (queue_.empty()) return fallback_;
    T outcome = queue_.front();
    queue_.pop_front();
    return outcome;
  }

 private:
  T fallback_;
  std::deque<T> queue_;
};

// The answers of the fake services, each due kFakeAnswerMs after its request on the clock
// attached; requests made before a clock is attached are answered kFakeAnswerMs after that.
// An answer due after the queue is gone does nothing, so the queue and its clock may go in
// either order.
class AnswerQueue {
 public:
  void attach(Scheduler& clock);
  void later(SharedFn<void()> answer);
  double nowMs() const { return clock_ ? clock_->nowMs() : 0; }

 private:
  Scheduler* clock_ = nullptr;
  std::vector<SharedFn<void()>> waiting_;  // until a clock is attached
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sr
