#pragma once
// The one clock of the game: display ticks, repeating timers, one-shot delays.
//
// Time is virtual and whole microseconds. advanceTo() runs everything due up to a moment,
// in time order; events due at the same instant run in the order they were scheduled, and a
// timer or delay due at the instant of a display tick runs before that tick. Inside a tick
// the order is fixed here: tick listeners in the order they were added (the stage adds
// tweens, then timelines, then drawing).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/shared_fn.h"

namespace sr {

using Micros = std::int64_t;

constexpr Micros millis(double ms) { return static_cast<Micros>(ms * 1000.0); }

class Scheduler;

// A repeating timer that can be stopped and started again; each start waits a full period
// before the first fire. It stops itself when destroyed.
class RepeatingTimer {
 public:
  RepeatingTimer(Scheduler& scheduler, double periodMs, SharedFn<void()> onFire);
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  void start();  // no effect while running
  void stop();
  bool running() const { return eventId_ != 0; }

 private:
  void fire();
  Scheduler& scheduler_;
  Micros period_;
  SharedFn<void()> onFire_;
  std::uint64_t eventId_ = 0;
};

class Scheduler {
 public:
  static constexpr int kTicksPerSecond = 30;

  Micros now() const { return now_; }
  double nowMs() const { return static_cast<double>(now_) / 1000.0; }

  // One-shot delay; returns an id for cancel(). The callback runs once, at now + ms.
  std::uint64_t after(double ms, SharedFn<void()> fn);
  void cancel(std::uint64_t id);
  bool pending(std::uint64_t id) const { return events_.count(id) != 0; }
  // One-shot delays that have not run yet (repeating timers do not count).
  int pendingDelays() const { return delays_; }

  // Runs every event due up to `until`, then sets the clock there.
  void advanceTo(Micros until);
  void advanceBy(Micros dt) { advanceTo(now_ + dt); }
  Micros nextTickTime() const;
  // When the next timer or delay is due (display ticks aside); none when nothing is scheduled.
  std::optional<Micros> nextEventTime() const;
  // Timers and delays run so far (display ticks aside).
  std::uint64_t eventsRun() const { return eventsRun_; }

  // Called at each display tick, in the order added.
  void onTick(SharedFn<void()> fn) { tickListeners_.push_back(std::move(fn)); }

 private:
  friend class RepeatingTimer;
  struct Event {
    Micros due;
    SharedFn<void()> fn;
    bool delay;
  };
  std::uint64_t schedule(Micros due, SharedFn<void()> fn, bool delay);
  void runTick();

  Micros now_ = 0;
  std::int64_t ticks_ = 0;  // display ticks run so far
  std::uint64_t nextId_ = 1;
  std::uint64_t eventsRun_ = 0;
  int delays_ = 0;
  std::map<std::uint64_t, Event> events_;  // by id: ids grow, so id order is schedule order
  std::set<std::pair<Micros, std::uint64_t>> queue_;  // (due, id): the next event first
  std::vector<SharedFn<void()>> tickListeners_;
};

}  // namespace sr
