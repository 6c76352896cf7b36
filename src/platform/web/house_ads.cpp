/*
 * Passes banner and interstitial requests to the page's script and turns its numbered answers into
 * handler calls. Banner and interstitial have separate counters, so equal numbers do not clash. An
 * interstitial goes from Loading to Ready to OnScreen and back to None, and an answer that does
 * not fit the current state is dropped.
 */
#include "platform/web/house_ads.h"

#include <emscripten.h>

EM_JS(void, sr_js_show_banner, (int request, int smart),
      { SrHouseAds.showBanner(request, !!smart); });
EM_JS(void, sr_js_destroy_banner, (), { SrHouseAds.destroyBanner(); });
EM_JS(void, sr_js_load_interstitial, (int request), { SrHouseAds.loadInterstitial(request); });
EM_JS(void, sr_js_show_interstitial, (int request), { SrHouseAds.showInterstitial(request); });

namespace sr::web {

void HouseAds::showBanner(BannerSize size) {
  bannerShown_ = false;
  sr_js_show_banner(++bannerRequest_, size == BannerSize::Smart ? 1 : 0);
}

void HouseAds::destroyBanner() {
  bannerShown_ = false;
  // Makes an answer still on its way stale: with request 3 pending the counter becomes 4, and
  // answer 3 is ignored.
  ++bannerRequest_;
  sr_js_destroy_banner();
}

void HouseAds::bannerAnswer(int request, AdAnswer answer, const std::string& reason) {
  if (request != bannerRequest_) return;
  if (answer == AdAnswer::Received) {
    bannerShown_ = true;
    onReceived_(AdKind::Banner);
  } else if (answer == AdAnswer::Failed) {
    onFailed_(AdKind::Banner, reason);
  }
}

bool HouseAds::loadInterstitial(const std::string&, bool showOnArrival) {
  // Loading while one is Ready is allowed; the new request takes the place of the ad that was
  // waiting.
  if (state_ == State::Loading || state_ == State::OnScreen) return false;
  state_ = State::Loading;
  showOnArrival_ = showOnArrival;
  sr_js_load_interstitial(++interstitialRequest_);
  return true;
}

void HouseAds::showInterstitial() {
  if (state_ == State::Ready) present();
}

void HouseAds::present() {
  state_ = State::OnScreen;
  // Showing reuses the number of the load, so Presented and Dismissed must come back under that
  // same number.
  sr_js_show_interstitial(interstitialRequest_);
}

void HouseAds::interstitialAnswer(int request, AdAnswer answer, const std::string& reason) {
  if (request != interstitialRequest_) return;
  // The state changes before any handler runs, so a handler may load again at once.
  switch (answer) {
    case AdAnswer::Received:
      if (state_ != State::Loading) return;
      state_ = State::Ready;
      onReceived_(AdKind::Interstitial);
      // The state is tested again because the handler may already have shown the ad or begun
      // another load.
      if (showOnArrival_ && state_ == State::Ready) present();
      break;
    case AdAnswer::Failed:
      if (state_ != State::Loading) return;
      state_ = State::None;
      onFailed_(AdKind::Interstitial, reason);
      break;
    case AdAnswer::Presented:
      if (state_ != State::OnScreen || covering_) return;
      covering_ = true;
      onCover_(true);
      onPresented_();
      break;
    case AdAnswer::Dismissed:
      if (state_ != State::OnScreen) return;
      state_ = State::None;
      // If the ad goes without having been presented, the cover handler is not told of an end to
      // something it never saw begin; onDismissed_ runs either way.
      if (covering_) {
        covering_ = false;
        onCover_(false);
      }
      onDismissed_();
      break;
  }
}

}  // namespace sr::web
