// The connectivity watch: the popup 2000 ms after the network goes during a game, the game
// marked offline at once, and all of it undone when the network comes back.
#include <gtest/gtest.h>

#include "services/connectivity.h"
#include "services_fixture.h"

namespace sr::testing {
namespace {

using Connectivity = ServicesTest;
using services::kOfflinePopupDelayMs;

TEST_F(Connectivity, OfflineBeforeAGameShowsNothingUntilTheFirstRoomChecks) {
  toTitle();
  fakes().dismiss();
  fakes().network().setAllActive(false);
  advanceMs(10'000);
  EXPECT_FALSE(view("popUp").visible);
  EXPECT_FALSE(state().monVal);
  EXPECT_FALSE(game.services().net.hasWifi);

  // The room screen's re-check finds the network gone.
  ASSERT_TRUE(touch("play_btn"));
  ASSERT_TRUE(touch("next_btn"));
  EXPECT_TRUE(state().monVal);
  advanceMs(kOfflinePopupDelayMs - 1);
  EXPECT_FALSE(view("popUp").visible);
  advanceMs(1);
  EXPECT_TRUE(view("popUp").visible);
  EXPECT_FALSE(music());
}

TEST_F(Connectivity, OfflineDuringAGameStopsTheClocksAtOnceAndShowsThePopupLater) {
  toFirstRoom();
  fakes().dismiss();
  advanceMs(10'000);
  const int played = shell().saved().timerunss;
  fakes().network().setAllActive(false);
  EXPECT_TRUE(state().monVal);
  EXPECT_TRUE(music());  // the silence comes with the popup
  advanceMs(kOfflinePopupDelayMs - 1);
  EXPECT_FALSE(view("popUp").visible);
  EXPECT_TRUE(music());
  advanceMs(1);
  EXPECT_TRUE(view("popUp").visible);
  EXPECT_FALSE(music());
  advanceMs(60'000);
  EXPECT_EQ(shell().saved().timerunss, played);
  // The popup covers the game: the arrow under it cannot be reached.
  EXPECT_FALSE(touch("Right_btn"));
}

TEST_F(Connectivity, ComingBackHidesThePopupRenewsTheBannerAndTheMusic) {
  struct Case {
    const char* name;
    double awayMs;
    bool popupSeen;
  } cases[] = {
      {"back within 2000 ms", kOfflinePopupDelayMs - 500, false},
      {"back after the popup", kOfflinePopupDelayMs + 3000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toFirstRoom();
    fakes().dismiss();
    advanceMs(kFakeAnswerMs);
    ASSERT_EQ(fakes().ads().banner(), BannerSize::Smart);
    fakes().network().setAllActive(false);
    advanceMs(c.awayMs);
    EXPECT_EQ(view("popUp").visible, c.popupSeen);
    size_t asked = fakes().ads().calls().size();
    fakes().network().setAllActive(true);
    EXPECT_FALSE(view("popUp").visible);
    EXPECT_FALSE(state().monVal);
    EXPECT_TRUE(music());
    ASSERT_EQ(fakes().ads().calls().size(), asked + 2);
    EXPECT_EQ(fakes().ads().calls()[asked], "destroyBanner");
    EXPECT_EQ(fakes().ads().calls()[asked + 1], "showBanner smart");
    advanceMs(10'000);  // a delay still pending finds the game online and does nothing
    EXPECT_FALSE(view("popUp").visible);
  }
}

// A platform that cannot tell whether there is a network lets the game be played: the device
// counts as connected.
TEST_F(Connectivity, WithoutNetworkInformationTheDeviceCountsAsConnected) {
  usePlatform(HeadlessOptions{}).network().setOffered(false);
  toFirstRoom();
  fakes().dismiss();
  EXPECT_TRUE(game.services().net.hasWifi);
  advanceMs(10'000);
  EXPECT_FALSE(view("popUp").visible);
  EXPECT_FALSE(state().monVal);
  EXPECT_TRUE(music());
  EXPECT_EQ(shell().saved().timerunss, 10);
  ASSERT_TRUE(touch("Right_btn"));
  EXPECT_EQ(screen(), "f1");

  // The room's re-check and a change event find the same.
  fakes().network().setAllActive(false);
  advanceMs(kOfflinePopupDelayMs);
  EXPECT_FALSE(view("popUp").visible);
  EXPECT_FALSE(state().monVal);
}

TEST_F(Connectivity, OkBtnOnThePopupQuitsTheApp) {
  toFirstRoom();
  fakes().dismiss();
  fakes().network().setAllActive(false);
  advanceMs(kOfflinePopupDelayMs);
  ASSERT_FALSE(fakes().lifecycle().quitRequested());
  ASSERT_TRUE(touch("popUp/okBtn"));
  EXPECT_TRUE(fakes().lifecycle().quitRequested());
}

}  // namespace
}  // namespace sr::testing
