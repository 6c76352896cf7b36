// The ad break: after 300 counted seconds, input locked from its frame 2 to 110, the pending
// interstitial at frame 100 unless offline, the clocks standing still.
#include <gtest/gtest.h>

#include "services/ad_break.h"
#include "services_fixture.h"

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
