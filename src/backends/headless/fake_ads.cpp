/*
 * Records the calls the game makes and passes the banner and interstitial ones to AdFlow. The ask
 * and present methods play the platform: they take a scripted outcome and queue its answer.
 */
#include "backends/headless/fake_ads.h"

#include <utility>

namespace sr {

namespace {
const std::string kNoFill = "no fill";

AdAnswer answerOf(Outcome outcome) {
  return outcome == Outcome::Fail ? AdAnswer::Failed : AdAnswer::Received;
}
}  // namespace

void FakeAds::setUp(const std::string& bannerUnitId) { record("setUp " + bannerUnitId); }

void FakeAds::showBanner(BannerSize size) {
  record(size == BannerSize::Smart ? "showBanner smart" : "showBanner standard");
  AdFlow::showBanner(size);
}

void FakeAds::destroyBanner() {
  record("destroyBanner");
  AdFlow::destroyBanner();
}

bool FakeAds::loadInterstitial(const std::string& unitId, bool showOnArrival) {
  record("loadInterstitial " + unitId + (showOnArrival ? " show" : " pending"));
  return AdFlow::loadInterstitial(unitId, showOnArrival);
}

void FakeAds::showInterstitial() {
  record("showInterstitial");
  AdFlow::showInterstitial();
}

void FakeAds::askBanner(int request, BannerSize) {
  // Counted before the outcome is known, so even a refused ask outdates earlier ones. If ask 1 is
  // followed by a drop, the count is 2 and the answer to 1 is discarded.
  int asked = ++bannerAsked_;
  Outcome outcome = bannerScript_.next();
  if (outcome == Outcome::Refuse) return;
  answers_.later([this, asked, request, outcome] {
    if (asked == bannerAsked_) bannerAnswer(request, answerOf(outcome), kNoFill);
  });
}

bool FakeAds::askInterstitial(int request, const std::string&) {
  Outcome outcome = interstitialScript_.next();
  if (outcome == Outcome::Refuse) return false;
  answers_.later(
      [this, request, outcome] { interstitialAnswer(request, answerOf(outcome), kNoFill); });
  return true;
}

void FakeAds::presentInterstitial(int request) {
  // Set before the answer, so a handler that calls dismiss() at once finds the ad.
  onScreen_ = request;
  interstitialAnswer(request, AdAnswer::Presented, "");
}

bool FakeAds::dismiss() {
  if (!onScreen_) return false;
  // Emptied before the answer, so an interstitial presented by the handler is not wiped
  // afterwards.
  int request = *std::exchange(onScreen_, std::nullopt);
  interstitialAnswer(request, AdAnswer::Dismissed, "");
  return true;
}

}  // namespace sr
