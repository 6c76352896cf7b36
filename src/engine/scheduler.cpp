/*
 * Runs timers, delays and display ticks on a clock that moves only through advanceTo. events_
 * holds each callback by id and queue_ orders the same ids by due time, so code that adds or
 * removes an event must change both, and delays_ too for a one-shot delay. A RepeatingTimer is a
 * chain of single events, each scheduling the next.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace sr {

RepeatingTimer::RepeatingTimer(Scheduler& scheduler, double periodMs, SharedFn<void()> onFire)
    : scheduler_(scheduler), period_(millis(periodMs)), onFire_(std::move(onFire)) {}

// The queued callback holds `this`, so it must be cancelled before the timer goes.
RepeatingTimer::~RepeatingTimer() { stop(); }

void RepeatingTimer::start() {
  if (running()) return;
  eventId_ = scheduler_.schedule(
      scheduler_.now() + period_, [this] { fire(); }, false);
}

void RepeatingTimer::stop() {
  if (!running()) return;
  scheduler_.cancel(eventId_);
  eventId_ = 0;
}

void RepeatingTimer::fire() {
  // Re-arm first, so the callback may stop (or restart) the timer.
  eventId_ = scheduler_.schedule(
      scheduler_.now() + period_, [this] { fire(); }, false);
  onFire_();
}

std::uint64_t Scheduler::schedule(Micros due, SharedFn<void()> fn, bool delay) {
  std::uint64_t id = nextId_++;
  events_.emplace(id, Event{due, std::move(fn), delay});
  queue_.emplace(due, id);
  if (delay) ++delays_;
  return id;
}

std::uint64_t Scheduler::after(double ms, SharedFn<void()> fn) {
  return schedule(now_ + millis(ms), std::move(fn), true);
}

void Scheduler::cancel(std::uint64_t id) {
  auto it = events_.find(id);
  if (it == events_.end()) return;
  if (it->second.delay) --delays_;
  queue_.erase({it->second.due, id});
  events_.erase(it);
}

// Worked out from the tick count, not by adding a rounded step, so rounding never builds up:
// 33333, 66666, 100000.
Micros Scheduler::nextTickTime() const { return (ticks_ + 1) * 1'000'000 / kTicksPerSecond; }

std::optional<Micros> Scheduler::nextEventTime() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first;
}

void Scheduler::advanceTo(Micros until) {
  while (true) {
    // Earliest event; ties go to the lowest id, the one scheduled first.
    Micros tickAt = nextTickTime();
    // The queue is looked at afresh on each pass, so an event that a callback schedules within
    // `until` runs in this same call.
    if (!queue_.empty() && queue_.begin()->first <= tickAt && queue_.begin()->first <= until) {
      auto [due, id] = *queue_.begin();
      queue_.erase(queue_.begin());
      auto next = events_.find(id);
      // An event scheduled with a due time already past does not turn the clock back.
      now_ = std::max(now_, due);
      // Moved out and erased before the call, so the callback may schedule or cancel freely and
      // its own id is no longer pending.
      Event ev = std::move(next->second);
      events_.erase(next);
      if (ev.delay) --delays_;
      ++eventsRun_;
      ev.fn();
    } else if (tickAt <= until) {
      now_ = tickAt;
      ++ticks_;
      runTick();
    } else {
      break;
    }
  }
  if (until > now_) now_ = until;
}

void Scheduler::runTick() {
  for (auto& listener : tickListeners_) listener();
}

}  // namespace sr
