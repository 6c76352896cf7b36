// The ad break: after 300 counted seconds, input locked from its frame 2 to 110, the pending
// interstitial at frame 100 unless offline, the clocks standing still.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "rooms/pickup_spot.h"
#include "services/ad_break.h"
#include "services_fixture.h"
#include "shell/play_clock.h"
#include "state/state_list.h"

namespace sr::testing {
namespace {

using AdBreak = ServicesTest;

TEST_F(AdBreak, StartsAfter300CountedSecondsAndLocksInputFromFrame2To110) {
  toFirstRoom();
  fakes().dismiss();  // the start-up's interstitial; the next one gets preloaded
  View& holder = view("nMc");
  advanceMs(299'000);
  EXPECT_EQ(holder.currentFrame(), 1);
  EXPECT_FALSE(stage.inputLocked());
  advanceMs(1000);
  ASSERT_EQ(holder.currentLabel(), "adv");
  View& ins = view("nMc/ins");
  EXPECT_LE(ins.currentFrame(), services::kBreakLockFrame + 1);  // a tick may fall on 300 s
  EXPECT_TRUE(stage.inputLocked());
  touch("Right_btn");
  EXPECT_EQ(shell().screenLabel(), "main");

  const int played = shell().saved().timerunss, left = shell().saved().timeCnt;
  while (holder.currentLabel() == "adv") {
    const int frame = ins.currentFrame();
    EXPECT_TRUE(stage.inputLocked()) << "frame " << frame;
    EXPECT_EQ(fakes().ads().interstitialOnScreen(), frame >= services::kBreakAdFrame)
        << "frame " << frame;
    ticks(1);
  }
  EXPECT_EQ(holder.currentLabel(), "ends");
  EXPECT_FALSE(stage.inputLocked());
  EXPECT_EQ(shell().saved().timerunss, played);
  EXPECT_EQ(shell().saved().timeCnt, left);
  EXPECT_FALSE(exists("nMc/ins"));

  // The countdown runs again from 300: the next break comes 300 counted seconds later.
  fakes().dismiss();
  advanceMs(295'000);
  EXPECT_EQ(holder.currentLabel(), "ends");
  advanceMs(5000);
  EXPECT_EQ(holder.currentLabel(), "adv");
}

TEST_F(AdBreak, GoingOfflineBeforeFrame100ShowsNoInterstitialAndTheBreakStillEnds) {
  toFirstRoom();
  fakes().dismiss();
  advanceMs(300'000);
  ASSERT_EQ(view("nMc").currentLabel(), "adv");
  ticks(40);
  fakes().network().setAllActive(false);
  ASSERT_TRUE(state().monVal);
  ticks(80);
  EXPECT_EQ(view("nMc").currentLabel(), "ends");
  EXPECT_FALSE(fakes().ads().interstitialOnScreen());
  EXPECT_TRUE(fakes().ads().interstitialReady());
  EXPECT_FALSE(stage.inputLocked());
  // While offline the countdown stands still, so no further break starts.
  advanceMs(400'000);
  EXPECT_EQ(view("nMc").currentLabel(), "ends");
}

// What the countdown says is the time to the break, second by second, across every kind of
// pause; the interstitial comes only at the break's ad frame, never when a late load arrives
// (the start-up card closed late, so the next one is loaded mid-countdown) or on a resume.
TEST_F(AdBreak, TheCountdownTellsTheSecondsToTheBreakAndTheCardComesOnlyInIt) {
  toFirstRoom();
  View& txt1 = view("txt1");
  View& holder = view("nMc");
  // Seconds after Next at which something happens, and what.
  const std::map<int, std::function<void()>> events = {
      {40, [&] { ASSERT_TRUE(touch("menubtn")); }},
      {100, [&] { ASSERT_TRUE(touch("menuclose_btn")); }},
      {130, [&] { fakes().lifecycle().deactivate(); }},
      {175, [&] { fakes().lifecycle().activate(); }},
      {200, [&] { ASSERT_TRUE(fakes().dismiss()); }},
  };
  const int paused = (100 - 40) + (175 - 130);
  int second = 0;
  while (holder.currentLabel() != "adv") {
    ASSERT_LT(second, 600);
    if (auto e = events.find(second); e != events.end()) e->second();
    const std::string said = txt1.text;
    advanceMs(1000);
    ++second;
    const int left = shell().saved().timeCnt;
    if (holder.currentLabel() == "adv") {
      EXPECT_EQ(said, "1") << "the break came at second " << second;
      break;
    }
    SCOPED_TRACE("second " + std::to_string(second));
    EXPECT_EQ(txt1.text, std::to_string(left));
    EXPECT_EQ(txt1.currentFrame(), left <= shell::PlayClock::kBreakSoonSeconds ? 2 : 1);
    if (second > 200) {
      EXPECT_FALSE(fakes().ads().interstitialOnScreen());
    }
  }
  EXPECT_EQ(second, shell::PlayClock::kAdInterval + paused);
  EXPECT_EQ(txt1.text, "0");
  EXPECT_EQ(txt1.currentFrame(), 2);
  ASSERT_TRUE(fakes().ads().interstitialReady());
  while (!fakes().ads().interstitialOnScreen()) {
    ASSERT_EQ(holder.currentLabel(), "adv");
    ticks(1);
  }
  EXPECT_EQ(view("nMc/ins").currentFrame(), services::kBreakAdFrame);
  // After the break the next counted second starts the new countdown in its usual look.
  fakes().dismiss();
  while (txt1.text == "0") ticks(1);
  EXPECT_EQ(txt1.text, std::to_string(shell::PlayClock::kAdInterval - 1));
  EXPECT_EQ(txt1.currentFrame(), 1);
}

// A touch in the instant the break starts is done whole or not at all: a hotspot pressed just
// before the break and released after it does not open, because the break lets the finger go;
// a pickup pressed just before the next break is taken, and that break waits for the flight.
TEST_F(AdBreak, ATouchAtTheBreaksStartIsDoneWholeOrNotAtAll) {
  toFirstRoom();
  fakes().dismiss();
  View& holder = view("nMc");
  double x, y;
  ASSERT_TRUE(stage.reachablePoint(view("dor/d2"), x, y));
  advanceMs(299'999);
  stage.pointerDown(x, y);
  advanceMs(1);
  ASSERT_EQ(holder.currentLabel(), "adv");
  advanceMs(5000);
  ASSERT_EQ(holder.currentLabel(), "ends");
  stage.pointerUp(x, y);
  EXPECT_FALSE(view("room/Down_btn").visible) << "the zoom view of the hotspot opened";
  fakes().dismiss();

  // Just before the next break's second: the pickup of item 58 on the room picture.
  View* pickup = nullptr;
  std::function<void(View&)> walk = [&](View& v) {
    if (auto* tag = v.behaviour<rooms::PickupTag>(); tag && tag->item == 58) pickup = &v;
    for (const auto& c : v.children()) walk(*c);
  };
  walk(root());
  ASSERT_NE(pickup, nullptr);
  ASSERT_TRUE(stage.reachablePoint(*pickup, x, y));
  while (shell().saved().timeCnt > 2) advanceMs(1000);
  while (shell().saved().timeCnt > 1) advanceMs(1);  // now at the instant of a counted second
  advanceMs(998);
  stage.pointerDown(x, y);
  stage.pointerUp(x, y);
  advanceMs(2);
  EXPECT_EQ(holder.currentLabel(), "ends") << "the break waits for the take";
  advanceMs(1000);
  EXPECT_TRUE(contains(state().array, 58));
  EXPECT_EQ(holder.currentLabel(), "adv");
}

TEST_F(AdBreak, TheHolderNeverTakesATouch) {
  toFirstRoom();
  View& holder = view("nMc");
  EXPECT_FALSE(holder.mouseEnabled);
  EXPECT_FALSE(holder.mouseChildren);
  advanceMs(300'000);
  ticks(10);
  View* hit = stage.hitTest(400, 240);
  for (View* v = hit; v; v = v->parent()) EXPECT_NE(v, &holder);
}

}  // namespace
}  // namespace sr::testing
