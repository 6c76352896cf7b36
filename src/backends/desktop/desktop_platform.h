#pragma once
// The desktop target's platform: the progress store as a JSON file in the user's data folder,
// sound through SDL audio, the browser through xdg-open (the game's pages read against the
// pages' base address), the system's network interfaces, the window's lifecycle, its fit of
// the stage (the player's choice kept in the data folder's display.json, as is the language)
// and its full screen, the house rating prompt (its counts and answers kept in the data folder
// beside the progress store, its card drawn by the game), no ad or video service, and the
// announcer's lines in the debug log (the window offers a screen reader nothing to read them
// from).
#include <memory>
#include <string>

#include "backends/desktop/desktop_display.h"
#include "backends/desktop/desktop_lifecycle.h"
#include "backends/desktop/desktop_locale.h"
#include "backends/desktop/desktop_sound.h"
#include "backends/desktop/system_network.h"
#include "backends/desktop/xdg_browser.h"
#include "platform/announcer.h"
#include "platform/house_rating.h"
#include "platform/key_value_store.h"
#include "platform/no_services.h"
#include "platform/platform.h"

namespace sr::desktop {

class DesktopPlatform {
 public:
  // The progress store is the file `storeName`.json of the data folder (in memory only, with a
  // debug log line, where there is none), claimed for this window.
  // `launcher` starts the browser's opener (by default the program itself).
  DesktopPlatform(const std::string& storeName, WindowControl window, WindowDisplay display,
                  XdgBrowser::Launcher launcher = {});
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Another window has the progress store: this one is not to play.
  bool alreadyOpen() const { return openElsewhere_; }

  // What the game receives.
  Platform& platform() { return platform_; }

  // Once the game has installed its handlers: the launch invocation.
  void start() { lifecycle_.invoked(); }

  DesktopLifecycle& lifecycle() { return lifecycle_; }
  SystemNetwork& network() { return network_; }
  DesktopSound& sound() { return sound_; }
  DesktopDisplay& display() { return display_; }
  HouseRating& rating() { return rating_; }

 private:
  bool openElsewhere_ = false;
  std::unique_ptr<KeyValueStore> store_;
  DesktopSound sound_;
  XdgBrowser browser_;
  SystemNetwork network_;
  DesktopLifecycle lifecycle_;
  NoAds ads_;
  NoVideoAds videoAds_;
  std::unique_ptr<KeyValueStore> ratingStore_;
  HouseRating rating_;
  struct LogAnnouncer final : Announcer {
    void announce(const std::string& line) override;
  } announcer_;
  DesktopDisplay display_;
  DesktopLocale locale_;
  Platform platform_;
};

}  // namespace sr::desktop
