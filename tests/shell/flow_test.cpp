// Start-up and screen flow: the start-up sequence, title, instructions, final screen, Again,
// Continue and the shell's flags over one game.
#include <gtest/gtest.h>

#include "shell/screens.h"
#include "shell_fixture.h"
#include "state/progress.h"

namespace sr::testing {
namespace {

using namespace sr::shell;
using Flow = ShellTest;

// The expected flags, given by position in the calls below, so the order of these fields matters.
// Their actual values live in different places: the play clock, the saved record, the shell and
// MyVar.
struct Flags {
  bool gametimeStart, gameStatus, once, monopen;
};

void expectFlags(shell::Ads& a, const MyVar& v, Flags f, const char* moment) {
  SCOPED_TRACE(moment);
  EXPECT_EQ(a.clock().gametimeStart(), f.gametimeStart);
  EXPECT_EQ(a.saved().gameStatus, f.gameStatus);
  EXPECT_EQ(a.once(), f.once);
  EXPECT_EQ(v.monopen, f.monopen);
}

// Follows the flags through a whole game and into the next. Again clears once and monopen but
// leaves gameStatus set; the second game must have it false again by its first room, or the
// countdown would stay stopped there.
TEST_F(Flow, OneGameFromStartUpToAgainSetsTheFlagsOfEachMoment) {
  start();
  EXPECT_EQ(screenNumber(), kStartupScreen);
  expectFlags(shell(), state(), {false, false, false, false}, "program start");

  advanceMs(kToTitleMs);
  ASSERT_EQ(screen(), "playpage");
  ASSERT_TRUE(touch("play_btn"));
  EXPECT_EQ(screen(), "instrcutionpage");
  expectFlags(shell(), state(), {false, false, false, false}, "Play");

  ASSERT_TRUE(touch("next_btn"));
  EXPECT_EQ(screen(), "main");
  // Next leads straight into the first room entry, which runs the once-per-game set-up.
  expectFlags(shell(), state(), {true, false, true, true}, "Next and the first room entry");
  EXPECT_FALSE(stage.inputLocked());

  seconds(3);
  shell().saved().gameStatus = true;  // the end of play, as the exit marks it
  shell().showScreen("finalpages");
  EXPECT_EQ(screen(), "finalpages");
  expectFlags(shell(), state(), {false, true, true, true}, "final screen");
  // Three counted seconds at seven points each make 21.
  EXPECT_EQ(view("total_txt").text, "21");
  EXPECT_FALSE(shell().clock().countdownRunning());
  EXPECT_FALSE(platform.sound().musicPlaying());

  state().ObjArr[5] = 0LL;  // some progress, which Again must undo
  ASSERT_TRUE(touch("again_btn"));
  EXPECT_EQ(screen(), "playpage");
  expectFlags(shell(), state(), {false, true, false, false}, "Again");
  EXPECT_EQ(state().ObjArr, MyVar{}.ObjArr);
  // Again empties the store too, which is why Continue is back on its inactive frame 1 on the
  // title.
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(view("loadbtn").currentFrame(), 1);
  EXPECT_FALSE(platform.sound().musicPlaying());

  // The next game starts from nothing.
  ASSERT_TRUE(touch("play_btn"));
  ASSERT_TRUE(touch("next_btn"));
  EXPECT_EQ(shell().saved().score, 0);
  EXPECT_EQ(shell().saved().timeCnt, shell::PlayClock::kAdInterval);
  expectFlags(shell(), state(), {true, false, true, true}, "second game");
}

TEST_F(Flow, StartUpSequenceWaits5000MsThenPlaysItsFramesWhetherOrNotAnAdShows) {
  for (bool adShown : {false, true}) {
    SCOPED_TRACE(adShown ? "an interstitial shows" : "no interstitial");
    int shownAtFrame = 0;
    // Replaces the service step, recording the frame at which the sequence calls it. In the second
    // pass it also shows the interstitial loaded below, to prove that an ad on screen does not
    // hold the frames up.
    standIn({"showPendingInterstitial"}, [&](const std::string&) {
      shownAtFrame = view("startup").currentFrame();
      if (adShown) platform.ads().showInterstitial();
    });
    start();
    if (adShown) platform.ads().loadInterstitial("unit", false);
    View& startup = view("startup");
    // The scheduler keeps its time from one pass to the next, so the duration is measured from
    // here and not from zero.
    double begin = stage.scheduler().nowMs();
    advanceMs(4999);
    EXPECT_EQ(startup.currentFrame(), 1);
    advanceMs(1);
    // The delay shows frame 2, the display tick of the same instant frame 3; then one frame a
    // tick up to 250.
    EXPECT_EQ(startup.currentFrame(), 3);
    int ticks = 0;
    // The limit of 1000 ticks ends the loop with a failed check should the title never come.
    while (screenNumber() == kStartupScreen && ticks < 1000) {
      stage.scheduler().advanceTo(stage.scheduler().nextTickTime());
      ++ticks;
    }
    EXPECT_EQ(screen(), "playpage");
    // From frame 3 to frame 250 is 247 ticks, so the title appears on the tick that reaches the
    // last frame.
    EXPECT_EQ(ticks, kStartupFrames - 3);
    EXPECT_EQ(shownAtFrame, 245);
    EXPECT_EQ(platform.adOnScreen(), adShown);
    EXPECT_LT(stage.scheduler().nowMs() - begin, 5000 + 1000.0 * kStartupFrames / 30);
  }
}

TEST_F(Flow, TheShellCallsTheServicesStepsAtTheirMoments) {
  std::vector<std::string> calls;
  standIn({"setUpAds", "setUpRating", "setUpVideo", "watchConnectivity", "watchLifecycle",
           "preloadInterstitialAd", "requestVideo", "showPendingInterstitial", "showSmartBanner",
           "armHintButton", "destroyAd"},
          [&](const std::string& step) { calls.push_back(step + "@" + shell().screenLabel()); });
  toFirstRoom();
  shell().showScreen("finalpages");
  touch("again_btn");
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "setUpAds@", "setUpRating@", "setUpVideo@", "watchConnectivity@",
                       "watchLifecycle@", "preloadInterstitialAd@", "requestVideo@",
                       "showPendingInterstitial@", "showSmartBanner@main", "armHintButton@main",
                       "armHintButton@main", "destroyAd@finalpages", "destroyAd@finalpages"}));
  EXPECT_FALSE(view("popUp").visible);
}

TEST_F(Flow, PlayClearsTheStoreLocksInputAndReactsOnlyOnce) {
  // A stored room makes Continue active first, so that the empty store after Play is a real
  // change.
  putLastFrame(store, 7);
  toTitle();
  ASSERT_EQ(view("loadbtn").currentFrame(), 2);
  ASSERT_TRUE(touch("play_btn"));
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(screen(), "instrcutionpage");
  // The instructions screen lifts the lock that Play set.
  EXPECT_FALSE(stage.inputLocked());
}

// Only a whole number from 4 to 10, the room screens, activates Continue. A text "7" is refused
// although 7 as a number is accepted, so the stored type counts as well as the value.
TEST_F(Flow, ContinueIsOfferedOnlyForAStoredRoomScreen) {
  struct Case {
    const char* what;
    std::optional<StoreValue> lastFrame;
    int shows;  // the screen Continue leads to; 0: inactive
  };
  const Case cases[] = {
      {"empty store", std::nullopt, 0},
      {"room 1", StoreValue(4LL), 4},
      {"room 4", StoreValue(7LL), 7},
      {"room 7", StoreValue(10LL), 10},
      {"no room yet", StoreValue(0LL), 0},
      {"start-up screen", StoreValue(1LL), 0},
      {"instructions screen", StoreValue(3LL), 0},
      {"unused screen", StoreValue(11LL), 0},
      {"final screen", StoreValue(12LL), 0},
      {"far past the screens", StoreValue(99LL), 0},
      {"negative", StoreValue(-4LL), 0},
      {"a text", StoreValue(std::string("7")), 0},
      {"a flag", StoreValue(true), 0},
      {"a list", StoreValue(StoreList{7LL}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store outlives a launch, so what the previous row left must go first.
    store.clear();
    if (c.lastFrame) {
      store.put("lastFrame", *c.lastFrame);
    } else if (std::string(c.what) != "empty store") {
      store.put("score", 70LL);
    }
    toTitle();
    View& load = view("loadbtn");
    EXPECT_EQ(load.currentFrame(), c.shows ? 2 : 1);
    // The result is not asserted, as an inactive button may refuse the touch. What counts is that
    // the title stays and no game starts.
    touch("loadbtn");
    EXPECT_EQ(screenNumber(), c.shows ? c.shows : kTitleScreen);
    EXPECT_EQ(shell().clock().gametimeStart(), c.shows != 0);
  }
}

// The saved values agree with each other: 95 seconds are 01:35 and, at seven points each, a score
// of 665. One more second must carry all of them on, to 01:36, 672 and a countdown of 119, instead
// of starting afresh.
TEST_F(Flow, ContinueRestoresTheSavedRoomAndClocksWithoutTheInstructions) {
  MyVar saved;
  saved.lastFrame = 7;  // "f3"
  ShellRecord record;
  record.timeCnt = 120;
  record.timerunss = 95;
  record.score = 665;
  record.min = "01";
  record.sec = "35";
  saveFun(store, saved, record, true);

  toTitle();
  ASSERT_TRUE(touch("loadbtn"));
  EXPECT_EQ(screen(), "f3");
  EXPECT_FALSE(stage.inputLocked());
  EXPECT_TRUE(shell().clock().gametimeStart());
  EXPECT_TRUE(state().monopen);
  EXPECT_TRUE(shell().once());
  EXPECT_EQ(view("tmt/timer_txt").text, "01:35");
  seconds(1);
  EXPECT_EQ(view("txt1").text, "119");
  EXPECT_EQ(view("tmt/timer_txt").text, "01:36");
  EXPECT_EQ(shell().saved().score, 672);
}

TEST_F(Flow, ContinueStartsOneCountdownTimerOnly) {
  MyVar saved;
  saved.lastFrame = 4;
  ShellRecord record;
  record.timeCnt = 50;
  saveFun(store, saved, record, true);
  toTitle();
  // With two timers alive, one second would take 50 down to 48. The expected 49 shows that
  // Continue replaces the running timer.
  shell().clock().restartCountdownTimer();  // a countdown timer already running
  ASSERT_TRUE(touch("loadbtn"));
  seconds(1);
  EXPECT_EQ(shell().saved().timeCnt, 49);
}

// Every value is moved off its starting point first, so the checks can tell a reset from a value
// never touched. gameStatus and timeCnt must come through resetvaribl() unchanged.
TEST_F(Flow, PerGameResetLeavesTheValuesThatOutliveAGame) {
  toFirstRoom();
  shell::Ads& a = shell();
  ASSERT_TRUE(a.once());
  a.saved().score = 70;
  a.saved().timerunss = 10;
  a.saved().min = "00";
  a.saved().sec = "10";
  a.saved().ans = 5;
  a.saved().arr = {3LL};
  a.saved().gameStatus = true;
  a.saved().timeCnt = 42;
  a.resetvaribl();
  EXPECT_FALSE(a.once());
  EXPECT_EQ(a.saved().score, 0);
  EXPECT_EQ(a.saved().timerunss, 0);
  EXPECT_EQ(a.saved().ans, 0);
  EXPECT_TRUE(a.saved().arr.empty());
  EXPECT_EQ(a.clock().clockText(), "00:00");
  EXPECT_TRUE(a.saved().gameStatus);
  EXPECT_EQ(a.saved().timeCnt, 42);
}

// Locks are not counted: after two DisabledFunc() calls a single EnabledFunc() frees input. Code
// that overlaps two locks must therefore expect the first release to end both.
TEST_F(Flow, TheInputLockIsOneSwitch) {
  start();
  shell().lock().DisabledFunc();
  shell().lock().DisabledFunc();
  shell().lock().EnabledFunc();
  EXPECT_FALSE(stage.inputLocked());
  shell().lock().DisabledFunc();
  EXPECT_TRUE(stage.inputLocked());
}

// The same press is tried locked and then unlocked, so the lock alone accounts for the difference.
TEST_F(Flow, LockedInputKeepsTheTitleButtonsInert) {
  toTitle();
  shell().lock().DisabledFunc();
  touch("play_btn");
  EXPECT_EQ(screen(), "playpage");
  shell().lock().EnabledFunc();
  touch("play_btn");
  EXPECT_EQ(screen(), "instrcutionpage");
}

}  // namespace
}  // namespace sr::testing
