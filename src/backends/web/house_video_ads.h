#pragma once
// The game's own short video (web/house-ads.js draws it: a card with a countdown, closable
// once the countdown ends), over the shared VideoAdFlow: the page is asked by request and ad
// number and answers by number (sr_video_event).
#include "platform/video_ad_flow.h"

namespace sr::web {

class HouseVideoAds final : public VideoAdFlow {
 public:
  // How long the card counts down before it can be closed.
  static constexpr int kSeconds = 5;

  bool offered() const override { return true; }

 private:
  bool askVideo(int request, const std::string& zoneId) override;
  void playVideo(int adId) override;
};

}  // namespace sr::web
