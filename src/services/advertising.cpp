#include "services/advertising.h"

#include "platform/log.h"
#include "services/bound.h"
#include "services/settings.h"

namespace sr::services {

namespace {

Ads& service(shell::Ads& shell) { return shell.platform().ads; }

const char* kindName(AdKind kind) { return kind == AdKind::Banner ? "banner" : "interstitial"; }

void showBanner(shell::Ads& shell, BannerSize size) {
  if (service(shell).offered()) service(shell).showBanner(size);
}

void loadInterstitial(shell::Ads& shell, bool showOnArrival) {
  if (!service(shell).loadInterstitial(kInterstitialUnitId, showOnArrival)) {
    debugLog("ads: interstitial request refused");
  }
}

}  // namespace

void setUpAds(shell::Ads& shell) {
  Ads& ads = service(shell);
  if (!ads.offered()) {
    debugLog("ads: banner and interstitial service not offered");
    return;
  }
  ads.setUp(kBannerUnitId);
  ads.onFailed(bound(shell, [](shell::Ads& s, AdKind kind, const std::string& reason) {
    onFailedReceiveAd(s, kind, reason);
  }));
  ads.onReceived(bound(shell, [](shell::Ads& s, AdKind kind) { onReceiveAd(s, kind); }));
  ads.onDismissed(bound(shell, [](shell::Ads& s) { onScreenDismissed(s); }));
  ads.onPresented([] { debugLog("ads: interstitial presented"); });
  ads.onLeftApp([] { debugLog("ads: the player left the app through an ad"); });
}

void showSmartBanner(shell::Ads& shell) { showBanner(shell, BannerSize::Smart); }
void showAdBottomCenter(shell::Ads& shell) { showBanner(shell, BannerSize::Standard); }

void destroyAd(shell::Ads& shell) {
  if (service(shell).offered()) service(shell).destroyBanner();
}

void banner_new(shell::Ads& shell) {
  if (shell.clock().gametimeStart()) showSmartBanner(shell);
}

void preloadInterstitialAd(shell::Ads& shell) {
  if (service(shell).offered()) loadInterstitial(shell, false);
}

void showPendingInterstitial(shell::Ads& shell) {
  Ads& ads = service(shell);
  if (ads.offered() && ads.interstitialReady()) ads.showInterstitial();
}

void showInterstitialAd(shell::Ads& shell) { loadInterstitial(shell, true); }

// A failed interstitial is asked for again at once. This cannot spin: services answer a load
// later, never inside the request, so there is at most one reload per answer.
void onFailedReceiveAd(shell::Ads& shell, AdKind kind, const std::string& reason) {
  debugLog(std::string("ads: ") + kindName(kind) + " failed: " + reason);
  if (kind == AdKind::Interstitial) {
    preloadInterstitialAd(shell);
  } else if (shell.clock().gametimeStart()) {
    showAdBottomCenter(shell);
  }
}

void onReceiveAd(shell::Ads& shell, AdKind kind) {
  debugLog(std::string("ads: ") + kindName(kind) + " received");
  shell.part<AdvertState>().ftxt = "success";
}

void onScreenDismissed(shell::Ads& shell) { preloadInterstitialAd(shell); }

}  // namespace sr::services
