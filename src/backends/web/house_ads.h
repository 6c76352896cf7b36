#pragma once
// The game's own banner and interstitial (web/house-ads.js draws them over the page), over the
// shared AdFlow: the page is asked by request number and answers by number (sr_banner_event,
// sr_interstitial_event). The house ads lead nowhere outside the game, so the player never
// leaves the app through them.
#include <string>

#include "platform/ad_flow.h"

namespace sr::web {

class HouseAds final : public AdFlow {
 public:
  bool offered() const override { return true; }
  // The house banner belongs to no ad unit.
  void setUp(const std::string&) override {}

 private:
  void askBanner(int request, BannerSize size) override;
  void dropBanner() override;
  bool askInterstitial(int request, const std::string& unitId) override;
  void presentInterstitial(int request) override;
};

}  // namespace sr::web
