#pragma once
// The services of a game: the advertising, the hint video, connectivity and the app lifecycle,
// rating, privacy and quit. One `Services` serves every run of the game; each new shell is
// attached to it and the run's state of the services starts afresh.
#include <optional>
#include <string>

#include "engine/symbol.h"
#include "platform/video_ads.h"
#include "shell/shell_parts.h"

namespace sr::services {

// What the advertising keeps for the run.
struct AdvertState {
  std::string ftxt;  // status text: "success" once an ad has arrived
};

// What the hint video's offer keeps for the run.
struct VideoState {
  bool RequestFilled = false;                  // a video for the zone can be shown
  std::optional<VideoAd> interstitialVideoAd;  // the last ad received for the zone
};

// At the last connectivity check: an interface was active, or none was listed.
struct NetState {
  bool hasWifi = false;
};

// Whether a save of this run failed, and whether the player has been told.
struct SaveState {
  bool failed = false;
  bool told = false;
};

// Whether the ad break's content stands frozen because the app went to the background.
struct BreakState {
  bool adStatus = false;
};

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // A new run: its shell's parts, and fresh run state.
  void attach(const shell::ShellParts& parts);

  // The run's shell, as the services use it.
  View& view() { return shell_.parts().root; }
  Platform& platform() { return shell_.parts().platform; }
  MyVar& state() { return shell_.parts().state; }
  shell::InputLock& lock() { return shell_.parts().lock; }
  shell::PlayClock& clock() { return shell_.parts().clock; }
  shell::SoundMenu& sound() { return shell_.parts().sound; }
  ShellRecord& saved() { return shell_.parts().saved; }
  bool once() { return shell_.parts().once; }

  // The run's state.
  AdvertState advert;
  VideoState video;
  NetState net;
  BreakState breaks;
  SaveState saving;

 private:
  shell::AttachedShell shell_;
};

// The ad break's content, the hint button and offer, the connectivity popup and its re-check
// view, and the privacy link.
void registerServicesSymbols(Library& library, Services& services);

}  // namespace sr::services
