// The banner's life and the interstitial cycle through the headless ad service.
#include <gtest/gtest.h>

#include "services/advertising.h"
#include "services/settings.h"
#include "services_fixture.h"

namespace sr::testing {
namespace {

using Advertising = ServicesTest;

const std::string kPreload =
    std::string("loadInterstitial ") + services::kInterstitialUnitId + " pending";

HeadlessOptions noServices() {
  HeadlessOptions o;
  o.servicesOffered = false;
  return o;
}

TEST_F(Advertising, StartUpShowsTheInterstitialOnlyIfOneIsReadyAndReachesTheTitleAnyway) {
  struct Case {
    const char* name;
    bool offered;
    Outcome outcome;
    bool shown;
  } cases[] = {
      {"ready", true, Outcome::Fill, true},
      {"failing", true, Outcome::Fail, false},
      {"refused", true, Outcome::Refuse, false},
      {"no service", false, Outcome::Fill, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    usePlatform(c.offered ? HeadlessOptions{} : noServices())
        .ads()
        .interstitialScript()
        .setDefault(c.outcome);
    launch();
    View& startup = view("startup");
    advanceMs(4999);
    EXPECT_EQ(startup.currentFrame(), 1);
    while (startup.currentFrame() < 244) ticks(1);
    EXPECT_FALSE(fakes().ads().interstitialOnScreen());
    ticks(1);
    EXPECT_EQ(fakes().ads().interstitialOnScreen(), c.shown);
    ticks(5);
    EXPECT_EQ(shell().screenLabel(), "playpage");
  }
}

TEST_F(Advertising, AFailedInterstitialIsAskedForAgainAtOnceOncePerAnswer) {
  usePlatform().ads().interstitialScript().setDefault(Outcome::Fail);
  launch();
  EXPECT_EQ(asked(fakes().ads(), kPreload), 1);
  advanceMs(kFakeAnswerMs - 1);
  EXPECT_EQ(asked(fakes().ads(), kPreload), 1);
  advanceMs(1);  // the failure arrives and the reload goes out in the same instant
  EXPECT_EQ(asked(fakes().ads(), kPreload), 2);
  // A service that keeps failing is asked once per answer, never more: no spin.
  advanceMs(60 * kFakeAnswerMs);
  EXPECT_EQ(asked(fakes().ads(), kPreload), 62);
  // The request on its way still fails; the one after it fills and then rests as pending.
  fakes().ads().interstitialScript().setDefault(Outcome::Fill);
  advanceMs(2 * kFakeAnswerMs);
  EXPECT_TRUE(fakes().ads().interstitialReady());
  advanceMs(60 * kFakeAnswerMs);
  EXPECT_EQ(asked(fakes().ads(), kPreload), 63);
}

TEST_F(Advertising, ADismissedInterstitialBringsThePreloadOfTheNext) {
  toTitle();
  ASSERT_TRUE(fakes().ads().interstitialOnScreen());
  EXPECT_EQ(asked(fakes().ads(), kPreload), 1);
  fakes().dismiss();
  EXPECT_EQ(asked(fakes().ads(), kPreload), 2);
  advanceMs(kFakeAnswerMs);
  EXPECT_TRUE(fakes().ads().interstitialReady());
}

TEST_F(Advertising, ShowInterstitialAdShowsOnArrivalAndIgnoresARefusal) {
  toTitle();
  fakes().ads().interstitialScript().push(Outcome::Refuse);  // the preload after the dismissal
  fakes().dismiss();
  services::showInterstitialAd(game.services());
  EXPECT_FALSE(fakes().ads().interstitialOnScreen());
  advanceMs(kFakeAnswerMs);
  EXPECT_TRUE(fakes().ads().interstitialOnScreen());
  services::showInterstitialAd(game.services());  // refused while one is on screen: nothing happens
  advanceMs(kFakeAnswerMs);
  EXPECT_TRUE(fakes().ads().interstitialOnScreen());
}

TEST_F(Advertising, EveryArrivalWritesSuccess) {
  launch();
  EXPECT_EQ(game.services().advert.ftxt, "");
  advanceMs(kFakeAnswerMs);
  EXPECT_EQ(game.services().advert.ftxt, "success");
}

TEST_F(Advertising, TheBannerShowsDuringAGameOnlyAndComesBackWithTheNext) {
  toTitle();
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    advanceMs(kFakeAnswerMs);
    EXPECT_FALSE(fakes().ads().banner());
    playFromTitle();
    EXPECT_EQ(fakes().ads().banner(), BannerSize::Smart);
    shell().saved().gameStatus = true;  // the escape, as the exit marks it
    shell().showScreen("finalpages");
    EXPECT_FALSE(fakes().ads().banner());
    ASSERT_TRUE(touch("again_btn"));
  }
}

TEST_F(Advertising, AFailedBannerFallsBackToTheStandardSizeOnlyDuringAGame) {
  HeadlessPlatform& p = usePlatform();
  p.ads().bannerScript().push(Outcome::Fail);  // the smart banner of the first room
  p.ads().bannerScript().push(Outcome::Fail);  // and the first standard one
  toFirstRoom();
  advanceMs(kFakeAnswerMs);
  EXPECT_EQ(p.ads().calls().back(), "showBanner standard");
  advanceMs(kFakeAnswerMs);
  EXPECT_EQ(asked(p.ads(), "showBanner standard"), 2);
  advanceMs(kFakeAnswerMs);
  EXPECT_EQ(p.ads().banner(), BannerSize::Standard);
  EXPECT_EQ(asked(p.ads(), "showBanner smart"), 1);

  // Outside a game a failed banner is left alone.
  shell().clock().setGametimeStart(false);
  size_t before = p.ads().calls().size();
  services::onFailedReceiveAd(game.services(), AdKind::Banner, "no fill");
  EXPECT_EQ(p.ads().calls().size(), before);
}

TEST_F(Advertising, WithoutTheServiceNothingIsAskedOfIt) {
  usePlatform(noServices());
  toFirstRoom();
  advanceMs(10 * kFakeAnswerMs);
  EXPECT_TRUE(fakes().ads().calls().empty());
}

}  // namespace
}  // namespace sr::testing
