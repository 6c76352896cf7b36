// The host's clock: real frame times move the scheduler, at most a quarter second a frame
// beyond a gap the host planned.
#include "engine/frame_clock.h"

#include <gtest/gtest.h>

namespace sr {
namespace {

TEST(FrameClock, MovesByTheTimeBetweenFrames) {
  Scheduler s;
  FrameClock clock(s);
  clock.frame(5000);
  EXPECT_EQ(s.now(), 0);
  clock.frame(5016.5);
  clock.frame(5033);
  EXPECT_EQ(s.now(), millis(33));
}

TEST(FrameClock, AStallOrAStepBackIsCapped) {
  Scheduler s;
  FrameClock clock(s);
  clock.frame(0);
  clock.frame(60'000);
  EXPECT_EQ(s.now(), millis(FrameClock::kMaxStepMs));
  clock.frame(59'000);
  EXPECT_EQ(s.now(), millis(FrameClock::kMaxStepMs));
  clock.frame(59'010);
  EXPECT_EQ(s.now(), millis(FrameClock::kMaxStepMs + 10));
}

TEST(FrameClock, APlannedSleepMovesItsWholeGapOnceAndAStallPastItIsCapped) {
  Scheduler s;
  FrameClock clock(s);
  clock.frame(0);
  clock.sleep(1000);
  clock.frame(1020);
  EXPECT_EQ(s.now(), millis(1020));
  clock.frame(3020);  // no sleep planned: the usual cap
  EXPECT_EQ(s.now(), millis(1020 + FrameClock::kMaxStepMs));
  clock.sleep(1000);
  clock.frame(63'020);  // the page was out of sight well past the planned wake
  EXPECT_EQ(s.now(), millis(1020 + FrameClock::kMaxStepMs + 1000 + FrameClock::kMaxStepMs));
}

TEST(FrameClock, SkipsAheadAtOnce) {
  Scheduler s;
  FrameClock clock(s);
  clock.skip(1000);
  EXPECT_EQ(s.now(), millis(1000));
  clock.frame(0);
  clock.skip(300'000);
  clock.skip(-5);
  EXPECT_EQ(s.now(), millis(301'000));
}

}  // namespace
}  // namespace sr
