/*
 * Simulates ads with scripted outcomes. A request takes its outcome at once, but its effect and
 * event come later through the answer queue. Banners use a request number to discard stale
 * answers, while interstitials move through a state that decides which calls are accepted.
 */
#include "platform/headless/fake_ads.h"

namespace sr {

namespace {
const std::string kNoFill = "no fill";
}

void FakeAds::setUp(const std::string& bannerUnitId) { record("setUp " + bannerUnitId); }

void FakeAds::showBanner(BannerSize size) {
  record(size == BannerSize::Smart ? "showBanner smart" : "showBanner standard");
  if (!offered_) return;
  // The old banner goes at once, even if the new request is then refused or fails.
  banner_.reset();
  int request = ++bannerRequest_;
  Outcome outcome = bannerScript_.next();
  if (outcome == Outcome::Refuse) return;
  answers_.later([this, request, outcome, size] {
    // With two requests made before any answer, the first finds the counter at 2 instead of 1 and
    // does nothing.
    if (request == bannerRequest_) bannerAnswer(outcome, size);
  });
}

void FakeAds::bannerAnswer(Outcome outcome, BannerSize size) {
  if (outcome == Outcome::Fail) {
    fire(onFailed_, AdKind::Banner, kNoFill);
    return;
  }
  banner_ = size;
  fire(onReceived_, AdKind::Banner);
}

void FakeAds::destroyBanner() {
  record("destroyBanner");
  banner_.reset();
  // Makes an answer still on its way stale, so it cannot bring the banner back.
  ++bannerRequest_;
}

bool FakeAds::loadInterstitial(const std::string& unitId, bool showOnArrival) {
  record("loadInterstitial " + unitId + (showOnArrival ? " show" : " pending"));
  // Turned away before the script is read, so such a call uses up no outcome. A Ready interstitial
  // does not block a new load.
  if (!offered_ || state_ == State::Loading || state_ == State::OnScreen) return false;
  Outcome outcome = interstitialScript_.next();
  if (outcome == Outcome::Refuse) return false;
  state_ = State::Loading;
  answers_.later([this, outcome, showOnArrival] { interstitialAnswer(outcome, showOnArrival); });
  return true;
}

void FakeAds::interstitialAnswer(Outcome outcome, bool showOnArrival) {
  // The state changes before any handler runs, so a handler may load again at once.
  if (outcome == Outcome::Fail) {
    state_ = State::None;
    fire(onFailed_, AdKind::Interstitial, kNoFill);
    return;
  }
  state_ = State::Ready;
  fire(onReceived_, AdKind::Interstitial);
  // The received handler may already have shown the ad or begun another load, so the state is
  // checked again.
  if (showOnArrival && state_ == State::Ready) present();
}

void FakeAds::showInterstitial() {
  record("showInterstitial");
  if (state_ == State::Ready) present();
}

void FakeAds::present() {
  state_ = State::OnScreen;
  fire(onPresented_);
}

bool FakeAds::dismiss() {
  if (state_ != State::OnScreen) return false;
  // Changed before the event, so the handler can load the next interstitial.
  state_ = State::None;
  fire(onDismissed_);
  return true;
}

}  // namespace sr
