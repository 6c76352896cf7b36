#pragma once
// The headless target's platform: one fake of each service over a progress store, set up from
// the runner's options.
#include <string>
#include <vector>

#include "backends/headless/fake_ads.h"
#include "backends/headless/fake_announcer.h"
#include "backends/headless/fake_browser.h"
#include "backends/headless/fake_display.h"
#include "backends/headless/fake_lifecycle.h"
#include "backends/headless/fake_locale.h"
#include "backends/headless/fake_network.h"
#include "backends/headless/fake_rating.h"
#include "backends/headless/fake_sound.h"
#include "backends/headless/fake_support.h"
#include "backends/headless/fake_video_ads.h"
#include "platform/platform.h"

namespace sr {

struct HeadlessOptions {
  std::string architecture = "ARM";
  bool servicesOffered = true;               // the ad, video and rating services (house), or none
  bool networkOn = true;                     // every network interface active at start
  std::vector<std::string> deviceLanguages;  // none: the game speaks English
};

class HeadlessPlatform {
 public:
  // The store must outlive the platform.
  HeadlessPlatform(const HeadlessOptions& options, KeyValueStore& store);
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // The clock on which the services answer (the stage's scheduler); requests made before it is
  // attached are answered once it is. It must outlive the requests made on it.
  void attachClock(Scheduler& clock) { answers_.attach(clock); }

  // What the game receives.
  Platform& platform() { return platform_; }

  FakeSound& sound() { return sound_; }
  FakeBrowser& browser() { return browser_; }
  FakeNetwork& network() { return network_; }
  FakeLifecycle& lifecycle() { return lifecycle_; }
  FakeAds& ads() { return ads_; }
  FakeVideoAds& videoAds() { return videoAds_; }
  FakeRating& rating() { return rating_; }
  FakeDisplay& display() { return display_; }
  FakeAnnouncer& announcer() { return announcer_; }
  FakeLocale& locale() { return locale_; }

  // Whether an interstitial or a video is on screen, and closing it as the player would.
  bool adOnScreen() const { return ads_.interstitialOnScreen() || videoAds_.playing(); }
  bool dismiss() { return ads_.dismiss() || videoAds_.dismiss(); }

 private:
  AnswerQueue answers_;
  FakeSound sound_;
  FakeBrowser browser_;
  FakeNetwork network_;
  FakeLifecycle lifecycle_;
  FakeAds ads_;
  FakeVideoAds videoAds_;
  FakeRating rating_;
  FakeDisplay display_;
  FakeAnnouncer announcer_;
  FakeLocale locale_;
  Platform platform_;
};

}  // namespace sr
