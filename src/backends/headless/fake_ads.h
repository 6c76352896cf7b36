#pragma once
// Headless banner and interstitial ads over the shared AdFlow. Each banner and interstitial
// request takes its outcome from a script (default: it fills) and is answered kFakeAnswerMs
// later; an interstitial put on screen is presented at once and stays there until dismiss().
// Requests are recorded ("showBanner smart", "loadInterstitial UNIT pending|show", ...), those
// made while not offered too.
#include <optional>

#include "backends/headless/fake_support.h"
#include "platform/ad_flow.h"

namespace sr {

class FakeAds : public AdFlow, public CallLog {
 public:
  FakeAds(AnswerQueue& answers, bool offered) : answers_(answers), offered_(offered) {}

  bool offered() const override { return offered_; }
  void setUp(const std::string& bannerUnitId) override;
  void showBanner(BannerSize size) override;
  void destroyBanner() override;
  bool loadInterstitial(const std::string& unitId, bool showOnArrival) override;
  void showInterstitial() override;

  Script<Outcome>& bannerScript() { return bannerScript_; }
  Script<Outcome>& interstitialScript() { return interstitialScript_; }
  // The player closes the interstitial on screen (then onDismissed); false if none was.
  bool dismiss();
  // The player leaves the app through the ad on screen (onLeftApp).
  void leaveApp() { leftApp(); }

 protected:
  // The fake platform: scripted answers, one a request.
  void askBanner(int request, BannerSize size) override;
  void dropBanner() override { ++bannerAsked_; }
  bool askInterstitial(int request, const std::string& unitId) override;
  void presentInterstitial(int request) override;

 private:
  AnswerQueue& answers_;
  bool offered_;
  Script<Outcome> bannerScript_{Outcome::Fill};
  Script<Outcome> interstitialScript_{Outcome::Fill};
  // Grows with each ask and drop: a banner answer still on its way to an earlier ask is
  // dropped, as a platform drops a banner replaced or removed.
  int bannerAsked_ = 0;
  std::optional<int> onScreen_;  // the interstitial request on the fake screen
};

}  // namespace sr
