// The headless platform services: what they record, and the events their scripted outcomes fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/headless_platform.h"
#include "engine/log.h"
#include "platform/memory_store.h"

namespace sr {
namespace {

using Lines = std::vector<std::string>;

// Only the ad kind named Banner reads "banner"; any other value reads "interstitial". The expected
// lines below are built on these two words.
const char* kindName(AdKind kind) { return kind == AdKind::Banner ? "banner" : "interstitial"; }

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// the enum grows. "?" is returned only for a value that matches no case.
const char* videoEventName(VideoEventType type) {
  switch (type) {
    case VideoEventType::Clicked:
      return "clicked";
    case VideoEventType::Closed:
      return "closed";
    case VideoEventType::Expiring:
      return "expiring";
    case VideoEventType::InAppPurchase:
      return "purchase";
    case VideoEventType::LeftApp:
      return "left";
    case VideoEventType::Opened:
      return "opened";
    case VideoEventType::RequestFilled:
      return "filled";
    case VideoEventType::RequestNotFilled:
      return "notFilled";
  }
  return "?";
}

// A headless platform on a virtual clock, with every event the services fire written to
// `events` as one line.
class Services : public ::testing::Test {
 protected:
  // A test that needs other options calls start() again, which replaces the platform built here.
  Services() { start({}); }

  // The new platform is built before the assignment destroys the old one. The store and the clock
  // are the fixture's, so kept values and virtual time carry over, while handlers, scripts and
  // service set-up must be given again. cancelKeys and lastVideo are not reset.
  void start(const HeadlessOptions& options) {
    p = std::make_unique<HeadlessPlatform>(options, store);
    p->attachClock(clock);
    events.clear();
    listen();
  }

  // Handlers belong to one platform, so start() calls this for each new one. A test that sets its
  // own handler for an event replaces the one set here, and then writes to events itself.
  void listen() {
    p->network().onChange([this] { events.push_back("network"); });
    Lifecycle& life = p->lifecycle();
    life.onActivate([this] { events.push_back("activate"); });
    life.onDeactivate([this] { events.push_back("deactivate"); });
    life.onDisplayActivate([this] { events.push_back("displayActivate"); });
    life.onInvoke([this] { events.push_back("invoke"); });
    life.onKeyDown([this](KeyEvent& e) {
      events.push_back("key " + std::to_string(e.code));
      // The flag is read when the key arrives, not when the handler is set, so a test can change
      // it between key presses.
      if (cancelKeys) e.cancel();
    });
    Ads& ads = p->ads();
    ads.onReceived([this](AdKind k) { events.push_back(std::string("received ") + kindName(k)); });
    ads.onFailed([this](AdKind k, const std::string& reason) {
      // Only the presence of a reason is written, as " why", so the tests do not depend on its
      // wording.
      events.push_back(std::string("failed ") + kindName(k) + (reason.empty() ? "" : " why"));
    });
    ads.onPresented([this] { events.push_back("presented"); });
    ads.onDismissed([this] { events.push_back("dismissed"); });
    ads.onLeftApp([this] { events.push_back("leftApp"); });
    p->videoAds().onEvent([this](const VideoEvent& e) {
      std::string line = std::string("video ") + videoEventName(e.type);
      // Both the ad and the zone are optional. A fill of ad 1 in the zone called "zone" gives
      // "video filled ad1@zone zone zone": the ad's own zone after the @, then the word zone and
      // the event's zone. With no ad to give, the line is "video notFilled zone zone".
      if (e.ad) line += " ad" + std::to_string(e.ad->id) + "@" + e.ad->zoneId;
      if (e.zoneId) line += " zone " + *e.zoneId;
      events.push_back(line);
      // Kept whole because a test needs the ad itself to pass to show(), which the text line
      // cannot give back.
      lastVideo = e;
    });
    Rating& rating = p->rating();
    rating.onRated([this] { events.push_back("rated"); });
    rating.onDeclined([this] { events.push_back("declined"); });
    rating.onNeverRate([this] { events.push_back("never"); });
    rating.onDisplayed([this] { events.push_back("displayed"); });
    rating.onNotDisplayed([this] { events.push_back("notDisplayed"); });
  }

  // Lets the services answer what is on its way.
  void answer() { clock.advanceBy(millis(kFakeAnswerMs)); }
  // Returns the lines so far and leaves events empty, so the next check sees only what came after
  // this one.
  Lines takeEvents() { return std::exchange(events, {}); }

  // The clock and the store are declared before the platform that uses them, so they are destroyed
  // after it.
  Scheduler clock;
  MemoryStore store;
  std::unique_ptr<HeadlessPlatform> p;
  Lines events;
  bool cancelKeys = false;
  std::optional<VideoEvent> lastVideo;
};

// --- sound and browser ---

TEST_F(Services, SoundRecordsPlaysAndKnowsWhetherMusicPlays) {
  std::vector<std::string> traces;
  // The sink holds a reference to the local vector, so it has to be taken off before the test
  // ends. The checks up to that point are EXPECTs, which do not leave the test early.
  setDebugLogSink([&](std::string_view line) { traces.emplace_back(line); });
  FakeSound& sound = p->sound();
  int renders = 0;
  auto source = [&](int takes) {
    // The callback counts how often sound data is asked for and returns empty data. The count must
    // still be zero at the end, since the fake only records plays.
    return SoundSource{takes, [&](int) {
                         ++renders;
                         return Pcm{};
                       }};
  };
  sound.registerSound("Button", source(1));
  sound.registerSound("click", source(3));
  sound.registerSound("bgSound", source(1));
  sound.play("Button");
  sound.play("click");
  sound.play("Button");
  // An unregistered name leaves a debug trace but no entry in calls() and no count as an effect.
  // The loop of the same name further down behaves alike, which makes the two traces expected
  // below.
  sound.play("missing");
  EXPECT_FALSE(sound.musicPlaying());
  sound.playLoop("bgSound");
  EXPECT_TRUE(sound.musicPlaying());
  sound.stopAll(Stop::Fade);
  EXPECT_FALSE(sound.musicPlaying());
  sound.playLoop("missing");
  EXPECT_FALSE(sound.musicPlaying()) << "an unregistered loop plays nothing";
  sound.playLoop("bgSound");
  sound.stopAll(Stop::AtOnce);
  setDebugLogSink({});
  EXPECT_EQ(sound.calls(), (Lines{"play Button", "play click", "play Button", "loop bgSound",
                                  "stopAll fade", "loop bgSound", "stopAll now"}));
  EXPECT_EQ(traces.size(), 2u) << "each unregistered name is traced";
  EXPECT_EQ(sound.effectsPlayed(), 3);
  EXPECT_EQ(sound.plays("Button"), 2);
  EXPECT_EQ(sound.lastEffect(), "Button");
  // Two of the three playLoop calls named a registered sound, and only those count as starts.
  EXPECT_EQ(sound.musicStarts(), 2);
  EXPECT_EQ(sound.lastStop(), Stop::AtOnce);
  EXPECT_EQ(renders, 0) << "nothing is rendered for plays that make no sound";
}

TEST_F(Services, BrowserRemembersTheLastAddress) {
  EXPECT_EQ(p->browser().last(), "");
  p->browser().open("https://example.org/a");
  p->browser().open("https://example.org/b");
  EXPECT_EQ(p->browser().last(), "https://example.org/b");
  EXPECT_EQ(p->browser().opened().size(), 2u);
}

// --- network ---

TEST_F(Services, NetworkSwitchesFireChangeOnlyWhenSomethingChanged) {
  struct Step {
    bool up;
    int changes;  // change events fired so far
  };
  // The counts are running totals, as events is not cleared between steps. The network starts up,
  // so the first step changes nothing; down, up and down again bring the total to 1, 2 and 3, and
  // repeating a state adds nothing.
  const Step steps[] = {{true, 0}, {false, 1}, {false, 1}, {true, 2}, {true, 2}, {false, 3}};
  int i = 0;
  for (const Step& step : steps) {
    p->network().setAllActive(step.up);
    SCOPED_TRACE("step " + std::to_string(i++));
    EXPECT_EQ(std::ranges::count(events, "network"), step.changes);
    auto list = p->network().interfaces();
    ASSERT_FALSE(list.empty());
    for (const NetworkInterface& itf : list) {
      EXPECT_FALSE(itf.name.empty());
      EXPECT_EQ(itf.active, step.up);
    }
  }
}

TEST_F(Services, NetworkStartsAsTheOptionSaysAndCanBeUnavailable) {
  start({.networkOn = false});
  EXPECT_TRUE(p->network().offered());
  for (const NetworkInterface& itf : p->network().interfaces()) EXPECT_FALSE(itf.active);
  // A network that is down still lists its interfaces as inactive; one that is not offered lists
  // none at all.
  p->network().setOffered(false);
  EXPECT_FALSE(p->network().offered());
  EXPECT_TRUE(p->network().interfaces().empty());
}

// --- lifecycle ---

TEST_F(Services, LifecycleArchitectureComesFromTheOption) {
  EXPECT_EQ(p->lifecycle().architecture(), "ARM");
  start({.architecture = "x86"});
  EXPECT_EQ(p->lifecycle().architecture(), "x86");
}

TEST_F(Services, BackgroundAndForegroundFireEachEventOnceInOrder) {
  p->lifecycle().activate();  // already active: nothing
  p->lifecycle().deactivate();
  p->lifecycle().deactivate();
  EXPECT_FALSE(p->lifecycle().active());
  p->lifecycle().activate();
  p->lifecycle().invoke();
  // The second deactivate adds no line. One activate gives two events, activate before
  // displayActivate.
  EXPECT_EQ(events, (Lines{"deactivate", "activate", "displayActivate", "invoke"}));
}

TEST_F(Services, BackKeySendsTheAppToTheBackgroundUnlessCancelled) {
  struct Case {
    int code;
    bool cancel;
    bool defaultRuns;
    Lines events;
  };
  // The back key left alone logs the key and then runs its default, which deactivates the app.
  // Cancelling it in the handler stops the default, and key 42 has none, so both of those leave
  // the app active.
  const Case cases[] = {
      {kBackKey, false, true, {"key 1", "deactivate"}},
      {kBackKey, true, false, {"key 1"}},
      {42, false, false, {"key 42"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.code) + (c.cancel ? " cancelled" : ""));
    // An earlier case may have left the app in the background. Its return fires events of its own,
    // so the list is cleared after this call and not before it.
    p->lifecycle().activate();
    events.clear();
    cancelKeys = c.cancel;
    EXPECT_EQ(p->lifecycle().pressKey(c.code), c.defaultRuns);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(p->lifecycle().active(), !c.defaultRuns);
  }
}

TEST_F(Services, LifecycleRecordsKeepAwakeAndQuit) {
  EXPECT_FALSE(p->lifecycle().keptAwake());
  p->lifecycle().keepScreenAwake(true);
  EXPECT_TRUE(p->lifecycle().keptAwake());
  p->lifecycle().keepScreenAwake(false);
  EXPECT_FALSE(p->lifecycle().keptAwake());
  EXPECT_FALSE(p->lifecycle().quitRequested());
  p->lifecycle().quit();
  EXPECT_TRUE(p->lifecycle().quitRequested());
}

// --- banner and interstitial ads ---

TEST_F(Services, InterstitialArrivesLaterThenShowsAndIsDismissed) {
  FakeAds& ads = p->ads();
  ads.setUp("banner-unit");
  EXPECT_TRUE(ads.loadInterstitial("inter-unit", false));
  // Stops one millisecond short of the fake's delay; the answer() below then carries the clock
  // past it.
  clock.advanceBy(millis(kFakeAnswerMs - 1));
  EXPECT_FALSE(ads.interstitialReady()) << "an answer never comes inside the request";
  answer();
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_FALSE(p->adOnScreen()) << "a preloaded interstitial waits to be shown";
  ads.showInterstitial();
  EXPECT_TRUE(p->adOnScreen());
  EXPECT_FALSE(ads.interstitialReady());
  // Leaving the app fires its event but keeps the ad on screen, so the dismiss that follows still
  // finds something to close.
  ads.leaveApp();
  EXPECT_TRUE(p->dismiss());
  EXPECT_FALSE(p->adOnScreen());
  EXPECT_FALSE(p->dismiss()) << "nothing left to dismiss";
  EXPECT_EQ(events, (Lines{"received interstitial", "presented", "leftApp", "dismissed"}));
  // "pending" records that the load was asked for without showing on arrival. leaveApp and dismiss
  // stand for the player's doings and are not listed among the calls.
  EXPECT_EQ(ads.calls(), (Lines{"setUp banner-unit", "loadInterstitial inter-unit pending",
                                "showInterstitial"}));
}

TEST_F(Services, InterstitialRequestsAreRefusedWhileLoadingOrOnScreen) {
  FakeAds& ads = p->ads();
  EXPECT_TRUE(ads.loadInterstitial("u", false));
  EXPECT_FALSE(ads.loadInterstitial("u", false)) << "loading";
  answer();
  // Readiness does not block a new load; only one in progress or on screen does. This one is shown
  // as soon as it arrives, which sets up the next refusal.
  EXPECT_TRUE(ads.loadInterstitial("u", true)) << "a ready one is replaced";
  answer();
  EXPECT_TRUE(ads.interstitialOnScreen()) << "shown on arrival";
  EXPECT_FALSE(ads.loadInterstitial("u", false)) << "on screen";
  // Pushed after the on-screen refusal and used by the load after the dismissal, when nothing else
  // would block it. A refused load returns false and fires no event, so answer() adds no line.
  ads.interstitialScript().push(Outcome::Refuse);
  ads.dismiss();
  EXPECT_FALSE(ads.loadInterstitial("u", false)) << "scripted refusal";
  answer();
  EXPECT_EQ(events,
            (Lines{"received interstitial", "received interstitial", "presented", "dismissed"}));
}

TEST_F(Services, ScriptedOutcomesComeFirstThenTheDefault) {
  FakeAds& ads = p->ads();
  ads.interstitialScript().push(Outcome::Fail);
  // The queued Fail serves the first request, which is accepted and fails later. The two after it
  // find the queue empty and get the default, so they are refused on the spot without an event.
  ads.interstitialScript().setDefault(Outcome::Refuse);
  EXPECT_TRUE(ads.loadInterstitial("u", false));
  answer();
  EXPECT_FALSE(ads.loadInterstitial("u", false));
  EXPECT_FALSE(ads.loadInterstitial("u", false));
  answer();
  EXPECT_EQ(events, (Lines{"failed interstitial why"}));
}

TEST_F(Services, HandlersMayRequestAgainFromTheirEvent) {
  // The failure handler retries at once, as the game does; each retry goes through the clock.
  FakeAds& ads = p->ads();
  // Three failures are queued and the default is a fill, so the fourth request succeeds.
  for (int i = 0; i < 3; ++i) ads.interstitialScript().push(Outcome::Fail);
  int accepted = 0;
  ads.onFailed([&](AdKind, const std::string&) {
    events.push_back("failed");
    // Adds one if the load was accepted. A retry made inside the handler is due a full delay
    // later, beyond the advance now running, so each answer() settles one request and the handler
    // cannot loop within it.
    accepted += ads.loadInterstitial("u", false);
  });
  ads.onDismissed([&] {
    events.push_back("dismissed");
    accepted += ads.loadInterstitial("u", false);
  });
  ads.loadInterstitial("u", true);
  answer();
  EXPECT_EQ(takeEvents(), (Lines{"failed"})) << "one answer per request";
  answer();
  answer();
  answer();
  EXPECT_EQ(takeEvents(), (Lines{"failed", "failed", "received interstitial"}));
  // The first load is not counted; each of the three failures led to one accepted retry.
  EXPECT_EQ(accepted, 3);
  // The first load asked to be shown on arrival, but the retries passed false, and the wish of the
  // latest request is what counts.
  EXPECT_TRUE(ads.interstitialReady()) << "the retries asked for a pending one";
  ads.showInterstitial();
  p->dismiss();
  EXPECT_EQ(accepted, 4) << "dismissal leaves the service free to load again";
  answer();
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_EQ(takeEvents(), (Lines{"presented", "dismissed", "received interstitial"}));
}

TEST_F(Services, BannerFailureThenStandardFallback) {
  FakeAds& ads = p->ads();
  ads.bannerScript().push(Outcome::Fail);
  ads.showBanner(BannerSize::Smart);
  answer();
  EXPECT_EQ(takeEvents(), (Lines{"failed banner why"}));
  // The banner's size is optional, and empty here because the failed request put nothing on
  // screen.
  EXPECT_FALSE(ads.banner());
  ads.showBanner(BannerSize::Standard);
  answer();
  EXPECT_EQ(takeEvents(), (Lines{"received banner"}));
  EXPECT_EQ(ads.banner(), BannerSize::Standard);
  ads.destroyBanner();
  EXPECT_FALSE(ads.banner());
  EXPECT_EQ(ads.calls(), (Lines{"showBanner smart", "showBanner standard", "destroyBanner"}));
}

TEST_F(Services, StaleBannerRequestsAreNeverAnswered) {
  FakeAds& ads = p->ads();
  ads.showBanner(BannerSize::Smart);
  ads.destroyBanner();
  answer();
  EXPECT_FALSE(ads.banner()) << "destroyed while loading";
  ads.showBanner(BannerSize::Smart);
  // Queued between the two requests so that the second one takes it. The refused request still
  // cancels the Smart one before it, so neither is answered and no event fires.
  ads.bannerScript().push(Outcome::Refuse);
  ads.showBanner(BannerSize::Standard);
  answer();
  EXPECT_FALSE(ads.banner()) << "replaced by a refused request";
  EXPECT_TRUE(events.empty());
}

// --- video ads ---

class VideoServices : public Services {
 protected:
  // The base constructor has already built the platform. This set-up belongs to that platform, so
  // a test that calls start() must configure again.
  VideoServices() {
    p->videoAds().configure({.consentRequired = true, .consent = "0"}, "app", {"zone"});
  }
};

TEST_F(VideoServices, FilledVideoPlaysUntilDismissed) {
  FakeVideoAds& video = p->videoAds();
  EXPECT_TRUE(video.options().consentRequired);
  EXPECT_EQ(video.options().consent, "0");
  EXPECT_TRUE(video.request("zone"));
  EXPECT_TRUE(events.empty());
  answer();
  // The ad is dereferenced next, so the test has to stop here if no fill came.
  ASSERT_TRUE(lastVideo && lastVideo->ad);
  VideoAd ad = *lastVideo->ad;
  video.show(ad);
  EXPECT_TRUE(p->adOnScreen());
  video.show(ad);  // already playing: nothing more
  EXPECT_TRUE(p->dismiss());
  EXPECT_FALSE(p->adOnScreen());
  video.show(ad);  // shown once already: plays nothing
  EXPECT_FALSE(video.playing());
  EXPECT_EQ(events, (Lines{"video filled ad1@zone zone zone", "video opened ad1@zone zone zone",
                           "video closed ad1@zone zone zone"}));
  // Each show() is recorded whether or not it plays. Three were asked for, but the events hold one
  // opening and one closing.
  EXPECT_EQ(video.calls(),
            (Lines{"configure app zone", "request zone", "show 1", "show 1", "show 1"}));
}

TEST_F(VideoServices, ScriptedOutcomesOfRequests) {
  struct Case {
    const char* name;
    Outcome outcome;
    std::string zone;
    bool accepted;
    Lines events;
  };
  // A zone that was not configured is still accepted, and its scripted fill turns into a notFilled
  // event. Only a refusal returns false, and it fires nothing.
  const Case cases[] = {
      {"fills", Outcome::Fill, "zone", true, {"video filled ad1@zone zone zone"}},
      {"fails", Outcome::Fail, "zone", true, {"video notFilled zone zone"}},
      {"refused", Outcome::Refuse, "zone", false, {}},
      {"unknown zone", Outcome::Fill, "other", true, {"video notFilled zone other"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new platform for each case numbers its ads from 1 again and starts with an empty script,
    // but it also has no zones until configured.
    start({});
    p->videoAds().configure({}, "app", {"zone"});
    p->videoAds().script().push(c.outcome);
    EXPECT_EQ(p->videoAds().request(c.zone), c.accepted);
    answer();
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(VideoServices, ExpiredVideoCannotPlay) {
  p->videoAds().request("zone");
  answer();
  VideoAd ad = *lastVideo->ad;
  p->videoAds().expire();
  p->videoAds().show(ad);
  EXPECT_FALSE(p->videoAds().playing());
  // The expiry is still the last event, so the show() after it opened nothing.
  EXPECT_EQ(events.back(), "video expiring ad1@zone zone zone");
}

// --- rating ---

RatingPrompt prompt(int days, int launches, int remind) {
  // The last three values are plain ints given by position: days to wait, launches until the
  // prompt, days before reminding. Swapped, they would still compile. prompt(0, 3, 0) asks at the
  // third launch and again at the next launch after "later".
  return {"rate-app", "Rate", "Please", "Now", "Later", "Never", days, launches, remind};
}

TEST_F(Services, RatingPromptShowsAtTheThirdLaunchAndAgainAfterLater) {
  FakeRating& rating = p->rating();
  rating.setUp(prompt(0, 3, 0));
  rating.appLaunched();
  rating.appLaunched();
  EXPECT_TRUE(events.empty());
  rating.appLaunched();
  EXPECT_EQ(takeEvents(), (Lines{"displayed"}));
  answer();
  EXPECT_EQ(takeEvents(), (Lines{"declined"})) << "the default answer is later";
  rating.script().push(RatingAnswer::Never);
  rating.appLaunched();
  answer();
  EXPECT_EQ(takeEvents(), (Lines{"displayed", "never"}));
  rating.appLaunched();
  answer();
  EXPECT_TRUE(events.empty()) << "never again after never";
  // Launches go on being counted after "never": three up to the first prompt, the fourth that
  // showed it again, and the fifth that showed nothing.
  EXPECT_EQ(rating.launches(), 5);
}

TEST_F(Services, RatingPromptWaitsForItsDays) {
  FakeRating& rating = p->rating();
  rating.setUp(prompt(1, 1, 1));
  rating.appLaunched();
  // The launch count of one is met already, so the day is all that holds the prompt back.
  EXPECT_TRUE(events.empty()) << "a day to wait after set-up";
  // One day: 24 x 60 x 60 x 1000 milliseconds, passed on the virtual clock.
  clock.advanceBy(millis(86'400'000.0));
  rating.appLaunched();
  answer();
  EXPECT_EQ(takeEvents(), (Lines{"displayed", "declined"}));
  rating.appLaunched();
  EXPECT_TRUE(events.empty()) << "a day to wait after later";
  clock.advanceBy(millis(86'400'000.0));
  rating.appLaunched();
  EXPECT_EQ(takeEvents(), (Lines{"displayed"}));
}

TEST_F(Services, RatingAnswersFireTheirEvent) {
  const std::pair<RatingAnswer, const char*> cases[] = {{RatingAnswer::Rate, "rated"},
                                                        {RatingAnswer::Later, "declined"},
                                                        {RatingAnswer::Never, "never"}};
  for (const auto& [given, event] : cases) {
    SCOPED_TRACE(event);
    start({});
    // 99 launches keep the launch rule from being met, so it is showPrompt() that brings the
    // dialog up, without waiting for the conditions.
    p->rating().setUp(prompt(0, 99, 0));
    p->rating().script().push(given);
    p->rating().showPrompt();
    answer();
    EXPECT_EQ(events, (Lines{"displayed", event}));
  }
}

TEST_F(Services, RatingPromptNeedsANetwork) {
  p->rating().setUp(prompt(0, 1, 0));
  p->network().setAllActive(false);
  // Switching the network off fired a change event of its own, which is dropped here so that the
  // check below sees only the rating's events.
  takeEvents();
  p->rating().appLaunched();
  answer();
  EXPECT_EQ(events, (Lines{"notDisplayed"}));
  // Asking for the page directly is recorded even with the network down; only the prompt depends
  // on it.
  p->rating().showRatingsPageNow();
  EXPECT_EQ(p->rating().calls(), (Lines{"setUp rate-app", "appLaunched", "showRatingsPageNow"}));
}

// --- services not offered ---

TEST_F(Services, NoServicesOffersNothingButRecordsWhatWasAsked) {
  start({.servicesOffered = false});
  EXPECT_FALSE(p->ads().offered());
  EXPECT_FALSE(p->videoAds().offered());
  EXPECT_FALSE(p->rating().offered());
  EXPECT_TRUE(p->network().offered()) << "network information is not an ad service";

  p->ads().setUp("b");
  p->ads().showBanner(BannerSize::Smart);
  EXPECT_FALSE(p->ads().loadInterstitial("i", true));
  p->ads().showInterstitial();
  p->videoAds().configure({}, "app", {"zone"});
  EXPECT_FALSE(p->videoAds().request("zone"));
  // With no days and no launches to wait for, every condition of the prompt is met, so what keeps
  // it away is that the service is not offered.
  p->rating().setUp(prompt(0, 0, 0));
  p->rating().appLaunched();
  p->rating().showPrompt();
  answer();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(p->adOnScreen());
  EXPECT_FALSE(p->ads().banner());
  // Calls are counted even though nothing came of them: four for ads, two for video and three for
  // rating, one for each request above.
  EXPECT_EQ(p->ads().calls().size(), 4u);
  EXPECT_EQ(p->videoAds().calls().size(), 2u);
  EXPECT_EQ(p->rating().calls().size(), 3u);
}

// --- the platform as a whole ---

TEST_F(Services, PlatformHandsOutTheFakesAndTheStore) {
  Platform& platform = p->platform();
  // Addresses are compared, so this holds only if the platform hands out the very objects the
  // tests drive, not copies.
  EXPECT_EQ(&platform.store, &store);
  EXPECT_EQ(&platform.sound, &p->sound());
  EXPECT_EQ(&platform.network, &p->network());
  EXPECT_EQ(&platform.rating, &p->rating());
}

TEST_F(Services, RequestsBeforeTheClockIsAttachedAreAnsweredAfterIt) {
  HeadlessPlatform early({}, store);
  int received = 0;
  early.ads().onReceived([&](AdKind) { ++received; });
  early.ads().loadInterstitial("u", false);
  // Moves the shared clock, which the early platform does not know yet, so its request stays
  // unanswered.
  answer();
  EXPECT_EQ(received, 0);
  early.attachClock(clock);
  // The delay runs from the attaching, not from the request: one millisecond short of it nothing
  // has arrived, although a full delay had passed before the clock was attached.
  clock.advanceBy(millis(kFakeAnswerMs - 1));
  EXPECT_EQ(received, 0);
  answer();
  EXPECT_EQ(received, 1);
}

TEST_F(Services, AnswersDueAfterThePlatformIsGoneDoNothing) {
  p->ads().loadInterstitial("u", false);
  p->videoAds().configure({}, "app", {"zone"});
  p->videoAds().request("zone");
  // Both an interstitial and a video answer are still due on the clock, which outlives the
  // platform.
  p.reset();
  answer();  // must not reach the destroyed fakes
  // Nothing may stay queued on the clock for a platform that no longer exists.
  EXPECT_EQ(clock.pendingDelays(), 0);
}

}  // namespace
}  // namespace sr
