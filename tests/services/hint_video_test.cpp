// The hint video offer: its three ways to accept, the decline, the video service's events.
#include <gtest/gtest.h>

#include "services/hint_video.h"
#include "services/settings.h"
#include "services_fixture.h"

namespace sr::testing {
namespace {

using HintVideo = ServicesTest;
using services::my_VIDEO_ID;

// asked() compares whole log entries, so this must match the record of a request exactly, zone
// included. A request for another zone is not counted.
const std::string kVideoRequest = std::string("request ") + services::kVideoZoneId;

// The browser's last page is the walkthrough, at a step.
bool walkthroughOpened(const std::string& page) {
  // Only the part before the number is checked, so a step of any number passes. With no page
  // opened, last() is empty and this is false.
  return page.starts_with(std::string(my_VIDEO_ID) + "#step-");
}

// No time is advanced after launch(), so both the configuration and the first request must happen
// during start-up itself.
TEST_F(HintVideo, TheServiceIsConfiguredWithConsentZeroRequired) {
  launch();
  const VideoOptions& o = fakes().videoAds().options();
  EXPECT_TRUE(o.consentRequired);
  EXPECT_EQ(o.consent, "0");
  EXPECT_EQ(asked(fakes().videoAds(),
                  std::string("configure ") + services::kVideoAppId + " " + services::kVideoZoneId),
            1);
  EXPECT_EQ(asked(fakes().videoAds(), kVideoRequest), 1);  // the start-up sequence's request
}

TEST_F(HintVideo, TheHintButtonOpensTheOfferStopsTheMusicAndHoldsTheClocks) {
  toFirstRoom();
  ASSERT_TRUE(music());
  advanceMs(5000);
  const int played = shell().saved().timerunss, left = shell().saved().timeCnt;
  ASSERT_TRUE(touch("walk_btn"));
  EXPECT_TRUE(view("watch_vid").visible);
  EXPECT_TRUE(state().Hint_clicked);
  EXPECT_FALSE(music());
  EXPECT_EQ(fakes().sound().lastStop(), Stop::AtOnce);
  // 400 s is longer than the 300 s countdown to a break. A countdown that still ran behind the
  // offer would reach 0 and move nMc off frame 1.
  advanceMs(400'000);
  EXPECT_EQ(shell().saved().timerunss, played);
  EXPECT_EQ(shell().saved().timeCnt, left);
  EXPECT_EQ(view("nMc").currentFrame(), 1);  // no break began
}

TEST_F(HintVideo, AcceptShowsAReadyVideoOrElseOpensTheWalkthroughAtOnce) {
  struct Case {
    const char* name;
    bool offered;
    Outcome videos;
    bool videoShown;
  } cases[] = {
      {"video ready", true, Outcome::Fill, true},
      {"no video filled", true, Outcome::Fail, false},
      {"no video service", false, Outcome::Fill, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessOptions options;
    options.servicesOffered = c.offered;
    // The script is set before toFirstRoom() because the launch inside it already sends the first
    // video request. In the last row the outcome plays no part, as no service is offered.
    usePlatform(options).videoAds().script().setDefault(c.videos);
    toFirstRoom();
    fakes().ads().dismiss();
    ASSERT_TRUE(touch("walk_btn"));
    ASSERT_TRUE(touch("vid_Btn"));
    EXPECT_EQ(fakes().videoAds().playing(), c.videoShown);
    EXPECT_EQ(view("watch_vid").visible, c.videoShown);
    // While the video plays the offer stays open and Hint_clicked stays set, which keeps the play
    // clock and the ad countdown paused. yes_Clicked is already cleared by the end of the accept
    // in all three cases.
    EXPECT_EQ(state().Hint_clicked, c.videoShown);
    EXPECT_FALSE(state().yes_Clicked);
    EXPECT_EQ(walkthroughOpened(fakes().browser().last()), !c.videoShown);
    // Without a video the accept has already closed the offer and opened the page, so there is
    // nothing left to dismiss.
    if (!c.videoShown) continue;

    // Closing the video closes the offer and opens the page; a new video is asked for.
    const long requests = asked(fakes().videoAds(), kVideoRequest);
    ASSERT_TRUE(fakes().videoAds().dismiss());
    EXPECT_FALSE(view("watch_vid").visible);
    EXPECT_FALSE(state().Hint_clicked);
    EXPECT_TRUE(state().screenDismiss);
    EXPECT_TRUE(walkthroughOpened(fakes().browser().last())) << fakes().browser().last();
    EXPECT_EQ(asked(fakes().videoAds(), kVideoRequest), requests + 1);
    // The new request is out but unanswered, since no time has passed since the dismissal. A flag
    // still set here would offer the video just watched.
    EXPECT_FALSE(game.services().video.RequestFilled);
  }
}

// The page opens at the player's step, a later one once the player has gone on, and the
// announcer names the same step.
TEST_F(HintVideo, ThePageOpensAtThePlayersStepAndTheAnnouncerSaysWhich) {
  // With no video filled, each accept goes straight to the page, so the loop can open the offer
  // twice without a video to close in between.
  usePlatform().videoAds().script().setDefault(Outcome::Fail);
  toFirstRoom();
  std::vector<int> steps;
  for (bool tookFirstItem : {false, true}) {
    // The item is only marked as done in the state and is not taken in the room. That is enough to
    // move the step, which is worked out from the state at the accept.
    if (tookFirstItem) setDone(state().ObjArr, 58);  // the walkthrough's first item
    ASSERT_TRUE(touch("walk_btn"));
    ASSERT_TRUE(touch("vid_Btn"));
    const std::string page = fakes().browser().last();
    ASSERT_TRUE(walkthroughOpened(page)) << page;
    // Six is the length of "#step-", so an address ending in "#step-12" gives "12". An address for
    // a player off the walkthrough's way ends in "-own", which the announcer does not say, so the
    // comparison below also requires the player to be on the way.
    const std::string step = page.substr(page.find("#step-") + 6);
    EXPECT_EQ(fakes().announcer().last(), "Hint: the walkthrough opens at step " + step);
    steps.push_back(std::stoi(step));
  }
  // Only the order is checked, so the walkthrough may gain or lose steps without breaking this
  // test.
  EXPECT_GT(steps[1], steps[0]);
}

// A video is ready again at the second accept, so the direct opening cannot come from a lack of
// one. Two pages are expected in all: one from closing the first video, one from the second
// accept.
TEST_F(HintVideo, ASecondAcceptAfterAWatchedVideoOpensThePageDirectly) {
  toFirstRoom();
  ASSERT_TRUE(touch("walk_btn"));
  ASSERT_TRUE(touch("vid_Btn"));
  ASSERT_TRUE(fakes().videoAds().dismiss());
  advanceMs(kFakeAnswerMs);
  ASSERT_TRUE(game.services().video.RequestFilled);  // a new one is ready
  ASSERT_TRUE(touch("walk_btn"));
  ASSERT_TRUE(touch("vid_Btn"));
  EXPECT_FALSE(fakes().videoAds().playing());
  EXPECT_FALSE(view("watch_vid").visible);
  EXPECT_FALSE(state().Hint_clicked);
  EXPECT_EQ(fakes().browser().opened().size(), 2u);
}

TEST_F(HintVideo, DeclineClosesTheOfferAndRestartsTheMusicOnlyWhenAllowed) {
  struct Case {
    const char* name;
    void (*condition)(shell::Ads&);
    bool music;
  } cases[] = {
      {"playing", [](shell::Ads&) {}, true},
      {"music off", [](shell::Ads& a) { a.sound().bg_sndFun(*a.view().find("bg_snd")); }, false},
      {"offline", [](shell::Ads& a) { a.state().monVal = true; }, false},
      {"in the background", [](shell::Ads& a) { a.clock().setTimedeactive(true); }, false},
      {"no game", [](shell::Ads& a) { a.clock().setGametimeStart(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toFirstRoom();
    ASSERT_TRUE(touch("walk_btn"));
    // The condition is set after the offer has opened and stopped the music, so it is the decline
    // that has to take it into account. Setting monVal directly leaves the network fake and its
    // delayed popup out of it.
    c.condition(shell());
    ASSERT_TRUE(touch("vidNo_Btn"));
    EXPECT_FALSE(view("watch_vid").visible);
    EXPECT_FALSE(state().Hint_clicked);
    EXPECT_FALSE(state().no_Clicked);
    EXPECT_EQ(music(), c.music);
    EXPECT_EQ(fakes().browser().last(), "");
  }
}

// The launch sends request 1, and each failed answer, one every kFakeAnswerMs, sends the next: 30
// answers make 31 requests. Asking twice per answer, or giving up, would change the count.
TEST_F(HintVideo, AVideoNotFilledIsAskedForAgainOncePerAnswer) {
  usePlatform().videoAds().script().setDefault(Outcome::Fail);
  launch();
  advanceMs(30 * kFakeAnswerMs);
  EXPECT_EQ(asked(fakes().videoAds(), kVideoRequest), 31);
  EXPECT_FALSE(game.services().video.RequestFilled);
}

// An expired video is no longer offered: accept opens the page until a new one is filled.
TEST_F(HintVideo, AnExpiredVideoIsReplacedAndAcceptOpensThePageMeanwhile) {
  toFirstRoom();
  ASSERT_TRUE(game.services().video.RequestFilled);
  fakes().videoAds().expire();
  EXPECT_FALSE(game.services().video.RequestFilled);
  // One request came from the start-up and one from the expiry. The second is still unanswered
  // during the accept below because the clock does not move until afterwards.
  EXPECT_EQ(asked(fakes().videoAds(), kVideoRequest), 2);
  ASSERT_TRUE(touch("walk_btn"));
  ASSERT_TRUE(touch("vid_Btn"));
  EXPECT_FALSE(view("watch_vid").visible);
  EXPECT_TRUE(walkthroughOpened(fakes().browser().last())) << fakes().browser().last();
  advanceMs(kFakeAnswerMs);
  EXPECT_TRUE(game.services().video.RequestFilled);
}

TEST_F(HintVideo, AClosedVideoWhileTheOfferIsShutOnlyAsksForANewOne) {
  toFirstRoom();
  ASSERT_TRUE(game.services().video.RequestFilled);
  // This is a copy, so the event keeps its ad even if the handler drops the remembered one while
  // it runs.
  VideoAd ad = *game.services().video.interstitialVideoAd;
  // The event goes straight to the handler because no video is playing. Closing must clear the
  // filled flag and ask again, but with the offer shut it must not open the page or set
  // screenDismiss.
  services::handleInterstitialEvent(game.services(), {VideoEventType::Closed, ad, ad.zoneId});
  EXPECT_FALSE(game.services().video.RequestFilled);
  EXPECT_EQ(asked(fakes().videoAds(), kVideoRequest), 2);
  EXPECT_FALSE(state().screenDismiss);
  EXPECT_EQ(fakes().browser().last(), "");
}

TEST_F(HintVideo, OnlyAdsOfTheVideoZoneAreRemembered) {
  // The zone's own requests all fail, so the ad of the other zone is the only one that could be
  // remembered.
  usePlatform().videoAds().script().setDefault(Outcome::Fail);
  toFirstRoom();
  services::handleInterstitialEvent(
      game.services(), {VideoEventType::RequestFilled, VideoAd{7, "another-zone"}, "another-zone"});
  EXPECT_FALSE(game.services().video.interstitialVideoAd);
  EXPECT_FALSE(game.services().video.RequestFilled);
}

}  // namespace
}  // namespace sr::testing
