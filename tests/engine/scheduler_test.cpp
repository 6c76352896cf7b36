// The scheduler: ticks at 30 a second, timers and delays in a fixed order.
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sr {
namespace {

TEST(Scheduler, ThirtyTicksASecond) {
  Scheduler s;
  int ticks = 0;
  s.onTick([&] { ++ticks; });
  s.advanceBy(millis(1000));
  EXPECT_EQ(ticks, 30);
  // The total must be exact over a longer run: 30 + 300, with no drift from a tick period that is
  // not a whole number of milliseconds.
  s.advanceBy(millis(10'000));
  EXPECT_EQ(ticks, 330);
}

TEST(Scheduler, EventsDueTogetherRunInScheduleOrderAndBeforeTheTick) {
  Scheduler s;
  std::vector<std::string> order;
  s.onTick([&] {
    // The handler runs on all 30 ticks, so only the one that falls together with the events is
    // recorded.
    if (s.now() == millis(1000)) order.push_back("tick");
  });
  RepeatingTimer clock(s, 1000, [&] { order.push_back("timer"); });
  s.after(1000, [&] { order.push_back("delay A"); });
  // The timer takes its place in the order when it is started, not when it is constructed, which
  // puts it between delay A and delay B.
  clock.start();
  s.after(1000, [&] { order.push_back("delay B"); });
  s.advanceBy(millis(1000));
  EXPECT_EQ(order, (std::vector<std::string>{"delay A", "timer", "delay B", "tick"}));
}

TEST(Scheduler, RepeatingTimerStopsAndStartsWithAFullPeriod) {
  Scheduler s;
  int fires = 0;
  RepeatingTimer t(s, 1000, [&] { ++fires; });
  t.start();
  t.start();  // no effect while running
  // Fires at 1000, 2000 and 3000; the half period left at 3500 is dropped by stop().
  s.advanceBy(millis(3500));
  EXPECT_EQ(fires, 3);
  t.stop();
  s.advanceBy(millis(5000));
  EXPECT_EQ(fires, 3);
  t.start();  // at 8500: next fire at 9500
  s.advanceBy(millis(999));
  EXPECT_EQ(fires, 3);
  s.advanceBy(millis(1));
  EXPECT_EQ(fires, 4);
}

TEST(Scheduler, ATimerMayStopItselfAndDelaysCanBeCancelled) {
  Scheduler s;
  int fires = 0;
  RepeatingTimer t(s, 100, [&] {
    if (++fires == 2) t.stop();
  });
  t.start();
  bool ran = false;
  auto id = s.after(50, [&] { ran = true; });
  // The running timer is not counted among the delays.
  EXPECT_EQ(s.pendingDelays(), 1);
  s.cancel(id);
  EXPECT_EQ(s.pendingDelays(), 0);
  // The timer fires at 100 and 200, stops itself inside its own callback, and must stay silent for
  // the remaining 800 ms.
  s.advanceBy(millis(1000));
  EXPECT_EQ(fires, 2);
  EXPECT_FALSE(ran);
}

TEST(Scheduler, ADelayScheduledByAnEventRunsInTheSameAdvanceWhenDue) {
  Scheduler s;
  std::vector<double> at;
  s.after(100, [&] {
    // During an event the clock shows that event's due time, 100, not the 300 the advance is
    // heading for. New delays count from there: 0 is due at 100 and 200 at 300, and an event due
    // exactly at the end of the advance still runs.
    at.push_back(s.nowMs());
    s.after(0, [&] { at.push_back(s.nowMs()); });
    s.after(200, [&] { at.push_back(s.nowMs()); });
  });
  s.advanceBy(millis(300));
  EXPECT_EQ(at, (std::vector<double>{100, 100, 300}));
}

// What a host that sleeps between events reads: when the next one is due, and whether any ran.
TEST(Scheduler, NextEventTimeIsTheEarliestTimerOrDelayAndTicksDoNotCount) {
  Scheduler s;
  EXPECT_FALSE(s.nextEventTime());
  s.advanceBy(millis(500));  // fifteen ticks, no event
  EXPECT_EQ(s.eventsRun(), 0u);
  RepeatingTimer t(s, 1000, [] {});
  t.start();
  auto id = s.after(200, [] {});
  // Both times count from now, 500: the delay is due at 700 and the timer at 1500, which becomes
  // the earliest once the delay is cancelled.
  EXPECT_EQ(s.nextEventTime(), millis(700));
  s.cancel(id);
  EXPECT_EQ(s.nextEventTime(), millis(1500));
  s.advanceBy(millis(1000));
  // The cancelled delay does not count as run; the timer's fire at 1500 is the one event.
  EXPECT_EQ(s.eventsRun(), 1u);
  EXPECT_EQ(s.nextEventTime(), millis(2500));  // the timer re-armed
  t.stop();
  EXPECT_FALSE(s.nextEventTime());
}

}  // namespace
}  // namespace sr
