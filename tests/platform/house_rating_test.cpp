// The house rating prompt that the web and the desktop share: it shows once its conditions are
// met and a network is up, opens the rating page on rate and on request, and keeps its counts
// and the player's answer in its store, so a later run goes on from them.
#include "platform/house_rating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/fake_browser.h"
#include "backends/headless/fake_network.h"
#include "platform/memory_store.h"

namespace sr {
namespace {

constexpr long long kDayMs = 24LL * 60 * 60 * 1000;

// A device: the network, the browser, the kept store and the wall clock outlive each run.
struct Device {
  FakeNetwork network{true};
  FakeBrowser browser;
  MemoryStore kept;
  long long nowMs = 1'700'000'000'000;
  std::vector<std::string> events;  // dialogs and answers, in order
};

// One run of the app: the prompt set up as the game sets it up (0 days, 3 launches, 0 days
// before reminding, unless changed), then the launch.
struct AppRun {
  explicit AppRun(Device& d, int daysBeforeReminding = 0)
      : device(d),
        rating(
            d.network, d.browser, d.kept, [&d] { return d.nowMs; },
            [&d](const RatingPrompt& p) { d.events.push_back("dialog " + p.title); }) {
    rating.onRated([&d] { d.events.push_back("rated"); });
    rating.onDeclined([&d] { d.events.push_back("later"); });
    rating.onNeverRate([&d] { d.events.push_back("never"); });
    rating.onNotDisplayed([&d] { d.events.push_back("no network"); });
    rating.setUp({.appId = "app",
                  .title = "Rate This App",
                  .launchesUntilPrompt = 3,
                  .daysBeforeReminding = daysBeforeReminding,
                  .pageUrl = "pages/rate.html"});
    rating.appLaunched();
  }
  Device& device;
  HouseRating rating;
};

TEST(HouseRating, ThePromptComesOnTheThirdLaunchAndRateOpensThePageForGood) {
  Device d;
  AppRun{d};
  AppRun{d};
  EXPECT_TRUE(d.events.empty()) << "before the third launch";
  {
    AppRun third(d);
    EXPECT_EQ(d.events, (std::vector<std::string>{"dialog Rate This App"}));
    third.rating.answer(RatingAnswer::Rate);
    third.rating.answer(RatingAnswer::Never);  // no dialog on screen any more: nothing
  }
  EXPECT_EQ(d.events.back(), "rated");
  EXPECT_EQ(d.browser.opened(), (std::vector<std::string>{"pages/rate.html"}));
  AppRun later(d);
  EXPECT_EQ(d.events.size(), 2u) << "rated: never asked again";
  EXPECT_EQ(d.kept.get("done"), std::optional<StoreValue>(true));
  EXPECT_EQ(d.kept.get("launches"), std::optional<StoreValue>(4LL));
}

TEST(HouseRating, LaterRemindsOnlyOnceItsDaysHavePassedAndNeverEndsIt) {
  Device d;
  AppRun{d, 2};
  AppRun{d, 2};
  AppRun(d, 2).rating.answer(RatingAnswer::Later);
  d.nowMs += kDayMs;
  AppRun{d, 2};
  EXPECT_EQ(d.events.size(), 2u) << "one day after 'later': not yet";
  d.nowMs += kDayMs;
  AppRun(d, 2).rating.answer(RatingAnswer::Never);
  EXPECT_EQ(d.events, (std::vector<std::string>{"dialog Rate This App", "later",
                                                "dialog Rate This App", "never"}));
  d.nowMs += 30 * kDayMs;
  AppRun{d, 2};
  EXPECT_EQ(d.events.size(), 4u);
  EXPECT_TRUE(d.browser.opened().empty());
}

TEST(HouseRating, NoNetworkNoPromptButTheRatingPageStillOpensOnRequest) {
  Device d;
  d.network.setAllActive(false);
  AppRun{d};
  AppRun{d};
  AppRun third(d);
  EXPECT_EQ(d.events, (std::vector<std::string>{"no network"}));
  third.rating.showRatingsPageNow();
  EXPECT_EQ(d.browser.last(), "pages/rate.html");
}

TEST(HouseRating, KeptValuesOfTheWrongKindCountAfresh) {
  Device d;
  d.kept.put("launches", std::string("many"));
  d.kept.put("done", 1LL);
  d.kept.put("first", true);
  AppRun{d};
  AppRun{d};
  EXPECT_TRUE(d.events.empty());
  AppRun{d};
  EXPECT_EQ(d.events.size(), 1u) << "the third launch counted from nothing";
  EXPECT_EQ(d.kept.get("first"), std::optional<StoreValue>(d.nowMs));
}

}  // namespace
}  // namespace sr
