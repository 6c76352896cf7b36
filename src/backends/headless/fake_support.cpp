/*
 * Delays answers on the scheduler, holding them in waiting_ until a clock is attached.
 */
#include "backends/headless/fake_support.h"

namespace sr {

void AnswerQueue::attach(Scheduler& clock) {
  clock_ = &clock;
  // clock_ is already set, so later() schedules these instead of queueing them again.
  for (auto& answer : std::exchange(waiting_, {})) later(std::move(answer));
}

void AnswerQueue::later(SharedFn<void()> answer) {
  if (!clock_) {
    waiting_.push_back(std::move(answer));
    return;
  }
  clock_->after(kFakeAnswerMs, [alive = std::weak_ptr<int>(alive_), answer = std::move(answer)] {
    if (!alive.expired()) answer();
  });
}

}  // namespace sr
