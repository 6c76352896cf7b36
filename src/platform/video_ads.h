#pragma once
// Video advertising: videos requested per zone and shown as ad objects; everything the
// service has to say arrives as one kind of event.
#include <optional>
#include <string>
#include <vector>

#include "engine/shared_fn.h"

namespace sr {

// Consent options given at configuration.
struct VideoOptions {
  bool consentRequired = false;
  std::string consent;  // the consent text, in the service's own terms
};

// A video received from the service; the service tells ads apart by id.
struct VideoAd {
  int id = 0;
  std::string zoneId;
};

enum class VideoEventType {
  Clicked,
  Closed,
  Expiring,
  InAppPurchase,
  LeftApp,
  Opened,
  RequestFilled,
  RequestNotFilled,
};

struct VideoEvent {
  VideoEventType type = VideoEventType::Opened;
  std::optional<VideoAd> ad;          // the ad the event is about, if any
  std::optional<std::string> zoneId;  // the zone the event is about, if any
};

class VideoAds {
 public:
  virtual ~VideoAds() = default;
  // Whether this platform offers the service; when not, every request does nothing.
  virtual bool offered() const = 0;
  virtual void configure(const VideoOptions& options, const std::string& appId,
                         const std::vector<std::string>& zoneIds) = 0;
  // Installs the handler of every event, replacing any earlier one; an empty function removes it.
  virtual void onEvent(SharedFn<void(const VideoEvent&)> handler) = 0;
  // Asks for a video for the zone, answered by RequestFilled (with the ad) or RequestNotFilled.
  // Returns false when the service refuses the request; a refused request is never answered.
  virtual bool request(const std::string& zoneId) = 0;
  // Plays a received ad (Opened, later Closed); an ad already shown or expired plays nothing.
  virtual void show(const VideoAd& ad) = 0;
};

}  // namespace sr
