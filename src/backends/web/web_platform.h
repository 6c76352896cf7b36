#pragma once
// The web target's platform: one web implementation of each service, and the page's events
// routed to them. Going out of sight, or a house ad covering the game, deactivates the app and
// then writes what the store was given, so a player who closes the tab keeps it.
#include <string>

#include "backends/web/house_ads.h"
#include "backends/web/house_rating.h"
#include "backends/web/house_video_ads.h"
#include "backends/web/web_announcer.h"
#include "backends/web/web_browser.h"
#include "backends/web/web_display.h"
#include "backends/web/web_host.h"
#include "backends/web/web_lifecycle.h"
#include "backends/web/web_locale.h"
#include "backends/web/web_network.h"
#include "backends/web/web_sound.h"
#include "backends/web/web_store.h"
#include "platform/house_rating.h"
#include "platform/platform.h"

namespace sr::web {

class WebPlatform {
 public:
  // The progress store is the localStorage item `storeName`. The host must outlive this.
  WebPlatform(WebHost& host, const std::string& storeName);
  ~WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // What the game receives.
  Platform& platform() { return platform_; }

  // Once the game has installed its handlers: the launch invocation, then the page's present
  // state (a page opened out of sight starts deactivated). Makes this the platform that the
  // page's events reach.
  void start();

  // The page's events.
  void pageVisibility(bool visible);
  void pageHidden();
  // The page came back from the browser's back-forward cache: in sight and invoked again.
  void pageRestored();

  WebStore& store() { return store_; }
  WebNetwork& network() { return network_; }
  WebLifecycle& lifecycle() { return lifecycle_; }
  HouseAds& ads() { return ads_; }
  HouseVideoAds& videoAds() { return videoAds_; }
  HouseRating& rating() { return rating_; }
  WebDisplay& display() { return display_; }

 private:
  void end();
  // A house ad came over the game (true) or went (false).
  void covered(bool on);

  // Routes the debug log to the console; first, as the store may log while it loads.
  struct ConsoleLog {
    ConsoleLog();
  } consoleLog_;
  WebHost& host_;
  WebStore store_;
  WebSound sound_;
  WebBrowser browser_;
  WebNetwork network_;
  WebLifecycle lifecycle_;
  HouseAds ads_;
  HouseVideoAds videoAds_;
  WebStore ratingStore_;
  HouseRating rating_;
  WebDisplay display_;
  WebAnnouncer announcer_;
  WebLocale locale_;
  Platform platform_;
};

// The platform started last, or null.
WebPlatform* currentPlatform();

}  // namespace sr::web
