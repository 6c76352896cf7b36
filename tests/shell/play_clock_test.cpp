// The play clock, the score and the ad countdown, with every pause condition.
#include <gtest/gtest.h>

#include <functional>

#include "inventory/inventory.h"
#include "shell_fixture.h"

namespace sr::testing {
namespace {

using PlayClock = ShellTest;

TEST_F(PlayClock, TheClockShowsMinutesAndSecondsOfTheCountedTime) {
  struct Case {
    int seconds;
    const char* shows;
  } cases[] = {{1, "00:01"},  {59, "00:59"},   {60, "01:00"},
               {61, "01:01"}, {3600, "60:00"}, {6000, "100:00"}};
  toFirstRoom();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    shell().saved().timerunss = c.seconds - 1;
    shell().clock().gametimer();
    EXPECT_EQ(view("tmt/timer_txt").text, c.shows);
    EXPECT_EQ(shell().saved().timerunss, c.seconds);
  }
}

TEST_F(PlayClock, EachCountedSecondScoresSeven) {
  toFirstRoom();
  seconds(10);
  EXPECT_EQ(shell().saved().timerunss, 10);
  EXPECT_EQ(shell().saved().score, 70);
  EXPECT_EQ(view("tmt/timer_txt").text, "00:10");
  EXPECT_EQ(view("txt1").text, "290");
}

struct Pause {
  const char* what;
  std::function<void(ShellTest&, shell::Ads&, MyVar&, bool)> set;
  bool clockToo;  // the play clock stands still as well as the countdown
};

TEST_F(PlayClock, EachPauseConditionStopsTheClockAndTheCountdown) {
  const Pause pauses[] = {
      {"menu open",
       [](ShellTest&, shell::Ads& a, MyVar&, bool on) { a.clock().setGametimePause(on); }, true},
      {"background",
       [](ShellTest&, shell::Ads& a, MyVar&, bool on) { a.clock().setTimedeactive(on); }, true},
      {"offline", [](ShellTest&, shell::Ads&, MyVar& v, bool on) { v.monVal = on; }, true},
      {"hint offer", [](ShellTest&, shell::Ads&, MyVar& v, bool on) { v.Hint_clicked = on; }, true},
      {"ad break",
       [](ShellTest&, shell::Ads& a, MyVar&, bool on) {
         View& holder = *a.view().child("nMc");
         holder.gotoAndStop(on ? "adv" : "ends");
         // The break stands still as long as the case needs, then gives input back.
         if (on) holder.child("ins")->stop();
         if (!on) a.lock().EnabledFunc();
       },
       true},
      {"no game",
       [](ShellTest&, shell::Ads& a, MyVar&, bool on) { a.clock().setGametimeStart(!on); }, true},
      {"escape complete",
       [](ShellTest&, shell::Ads& a, MyVar&, bool on) { a.saved().gameStatus = on; }, false},
  };
  for (const Pause& p : pauses) {
    SCOPED_TRACE(p.what);
    toFirstRoom();
    seconds(2);
    int played = shell().saved().timerunss, left = shell().saved().timeCnt;
    p.set(*this, shell(), state(), true);
    seconds(30);
    EXPECT_EQ(shell().saved().timeCnt, left);
    EXPECT_EQ(shell().saved().timerunss, p.clockToo ? played : played + 30);
    p.set(*this, shell(), state(), false);
    seconds(1);
    EXPECT_EQ(shell().saved().timeCnt, left - 1);
  }
}

TEST_F(PlayClock, TheCountdownStartsABreakAfter300CountedSecondsAndBeginsAgain) {
  toFirstRoom();
  View& holder = view("nMc");
  seconds(299);
  EXPECT_EQ(holder.currentFrame(), 1);
  EXPECT_EQ(view("txt1").text, "1");
  seconds(1);
  EXPECT_EQ(holder.currentLabel(), "adv");
  view("nMc/ins").stop();  // the break stands still as long as this test looks at it
  EXPECT_EQ(shell().saved().timeCnt, 300);
  EXPECT_EQ(view("txt1").text, "0");
  // The countdown ticks first (its timer started at Next, before the clock's), so the clock
  // already sees the break in that second. While the break runs neither clock counts.
  EXPECT_EQ(view("tmt/timer_txt").text, "04:59");
  seconds(20);
  EXPECT_EQ(view("tmt/timer_txt").text, "04:59");
  EXPECT_EQ(view("txt1").text, "0");
  holder.gotoAndStop("ends");
  seconds(1);
  EXPECT_EQ(view("txt1").text, "299");
  EXPECT_EQ(view("tmt/timer_txt").text, "05:00");
}

// Another animation holds the input lock when the countdown reaches 0, from 200 ms before the
// 300 s mark: a take's flight (0.4 s), or a longer one (2.3 s). The break waits at 0 for the
// first counted second with input free, and then keeps input locked to its own end.
TEST_F(PlayClock, TheBreakWaitsUntilNoAnimationHoldsTheInputLock) {
  struct Case {
    const char* what;
    std::function<void(Game&)> hold;
    int breakSecond;  // the counted second at which the break starts
  } cases[] = {
      {"a take's flight",
       [](Game& g) {
         View& spot = g.shell().view().child("room")->addChild("test_spot", "pt2");
         inventory::subtakeInv(g.bar(), spot, 5);
       },
       301},
      {"a longer animation",
       [](Game& g) {
         shell::Ads& a = g.shell();
         a.lock().DisabledFunc();
         a.view().stage().scheduler().after(2300, [&a] { a.lock().EnabledFunc(); });
       },
       303},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toFirstRoom();
    View& holder = view("nMc");
    advanceMs(299'800);
    c.hold(game);
    ASSERT_TRUE(stage.inputLocked());
    advanceMs(1000.0 * (c.breakSecond - 300) - 300);  // half a second before the break
    EXPECT_EQ(holder.currentFrame(), 1);
    EXPECT_FALSE(stage.inputLocked());
    EXPECT_EQ(shell().saved().timeCnt, 0);
    EXPECT_EQ(view("txt1").text, "0");
    EXPECT_EQ(shell().saved().timerunss, c.breakSecond - 1);  // the clock counted on
    advanceMs(600);
    ASSERT_EQ(holder.currentLabel(), "adv");
    EXPECT_TRUE(stage.inputLocked());
    EXPECT_EQ(shell().saved().timeCnt, 300);
    while (holder.currentLabel() == "adv") {
      EXPECT_TRUE(stage.inputLocked()) << "frame " << view("nMc/ins").currentFrame();
      advanceMs(100);
    }
    EXPECT_FALSE(stage.inputLocked());
  }
}

TEST_F(PlayClock, EveryStartOfTheCountdownStopsTheOneThatRuns) {
  toFirstRoom();
  shell().clock().initAds();
  shell().clock().restartCountdownTimer();
  seconds(1);
  EXPECT_EQ(shell().saved().timeCnt, 299);
}

TEST_F(PlayClock, AfterTheEscapeTheCountdownStaysStopped) {
  toFirstRoom();
  shell().saved().gameStatus = true;
  shell().clock().initAds();
  EXPECT_FALSE(shell().clock().countdownRunning());
}

TEST_F(PlayClock, TheMenuHoldsTheCountdownWhereItStood) {
  toFirstRoom();
  shell().saved().timeCnt = 50;
  ASSERT_TRUE(touch("menubtn"));
  seconds(60);
  EXPECT_EQ(shell().saved().timeCnt, 50);
  ASSERT_TRUE(touch("menuclose_btn"));
  seconds(1);
  EXPECT_EQ(view("txt1").text, "49");
}

}  // namespace
}  // namespace sr::testing
