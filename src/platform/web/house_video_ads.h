#pragma once
// The game's own short video (web/house-ads.js draws it: a card with a countdown, closable
// once the countdown ends). Requests and ads are numbered; the page answers by number.
#include <map>
#include <optional>

#include "platform/video_ads.h"
#include "platform/event_slot.h"

namespace sr::web {

// The page's answers (web/house-ads.js VIDEO).
enum class VideoAnswer { Filled = 0, NotFilled = 1, Opened = 2, Closed = 3 };

class HouseVideoAds final : public VideoAds {
 public:
  // How long the card counts down before it can be closed.
  static constexpr int kSeconds = 5;

  bool offered() const override { return true; }
  void configure(const VideoOptions& options, const std::string& appId,
                 const std::vector<std::string>& zoneIds) override;
  void onEvent(std::function<void(const VideoEvent&)> h) override { onEvent_.set(std::move(h)); }
  bool request(const std::string& zoneId) override;
  void show(const VideoAd& ad) override;

  // Told true when the video comes over the game and false when it goes (the platform
  // deactivates the game meanwhile), before the game's own event.
  void onCover(std::function<void(bool)> h) { onCover_.set(std::move(h)); }

  // The answer to request `request` (Filled, NotFilled) or about ad `request` (Opened, Closed).
  void answer(int request, VideoAnswer answer);

  bool playing() const { return playing_.has_value(); }

 private:
  void send(VideoEventType type, const VideoAd& ad) { onEvent_(VideoEvent{type, ad, ad.zoneId}); }

  std::vector<std::string> zones_;
  std::map<int, std::string> requested_;  // zone of each request still unanswered
  int lastRequest_ = 0;
  std::vector<VideoAd> received_;  // filled and not yet shown
  std::optional<VideoAd> playing_;
  bool covering_ = false;  // the video playing was reported as covering the game
  int lastId_ = 0;
  EventSlot<bool> onCover_;
  EventSlot<const VideoEvent&> onEvent_;
};

}  // namespace sr::web
