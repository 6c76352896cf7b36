/*
 * Passes the game's banner and interstitial requests to the platform's ad service and answers the
 * service's events. An interstitial is either loaded ahead and held for showPendingInterstitial,
 * or loaded to be shown on arrival. A failed or dismissed one leads to the next preload, so the
 * cycle keeps itself going once setUpAds has installed the handlers.
 */
#include "services/advertising.h"

#include "engine/log.h"
#include "services/bound.h"
#include "services/settings.h"

namespace sr::services {

namespace {

Ads& service(Services& services) { return services.platform().ads; }

const char* kindName(AdKind kind) { return kind == AdKind::Banner ? "banner" : "interstitial"; }

void showBanner(Services& services, BannerSize size) {
  if (service(services).offered()) service(services).showBanner(size);
}

void loadInterstitial(Services& services, bool showOnArrival) {
  // A refusal is only logged and not retried here; the next attempt comes with a later call or
  // event.
  if (!service(services).loadInterstitial(kInterstitialUnitId, showOnArrival)) {
    debugLog("ads: interstitial request refused");
  }
}

}  // namespace

void setUpAds(Services& services) {
  Ads& ads = service(services);
  if (!ads.offered()) {
    debugLog("ads: banner and interstitial service not offered");
    return;
  }
  ads.setUp(kBannerUnitId);
  // Handlers that use Services go through bound, so an event arriving after this run's root is
  // gone does nothing. The two below that only log need no such guard.
  ads.onFailed(bound(services, [](Services& s, AdKind kind, const std::string& reason) {
    onFailedReceiveAd(s, kind, reason);
  }));
  ads.onReceived(bound(services, [](Services& s, AdKind kind) { onReceiveAd(s, kind); }));
  ads.onDismissed(bound(services, [](Services& s) { onScreenDismissed(s); }));
  ads.onPresented([] { debugLog("ads: interstitial presented"); });
  ads.onLeftApp([] { debugLog("ads: the player left the app through an ad"); });
}

void showSmartBanner(Services& services) { showBanner(services, BannerSize::Smart); }
void showAdBottomCenter(Services& services) { showBanner(services, BannerSize::Standard); }

void destroyAd(Services& services) {
  if (service(services).offered()) service(services).destroyBanner();
}

void banner_new(Services& services) {
  if (services.clock().gametimeStart()) showSmartBanner(services);
}

void preloadInterstitialAd(Services& services) {
  if (service(services).offered()) loadInterstitial(services, false);
}

void showPendingInterstitial(Services& services) {
  Ads& ads = service(services);
  // With nothing ready, no ad is shown and none is requested, so the ad break simply plays on.
  if (ads.offered() && ads.interstitialReady()) ads.showInterstitial();
}

void showInterstitialAd(Services& services) { loadInterstitial(services, true); }

// A failed interstitial is asked for again at once. This cannot spin: services answer a load
// later, never inside the request, so there is at most one reload per answer.
void onFailedReceiveAd(Services& services, AdKind kind, const std::string& reason) {
  debugLog(std::string("ads: ") + kindName(kind) + " failed: " + reason);
  if (kind == AdKind::Interstitial) {
    preloadInterstitialAd(services);
  } else if (services.clock().gametimeStart()) {
    // Whichever size failed, the standard one is asked for next, and only while a game is being
    // played.
    showAdBottomCenter(services);
  }
}

void onReceiveAd(Services& services, AdKind kind) {
  debugLog(std::string("ads: ") + kindName(kind) + " received");
  services.advert.ftxt = "success";
}

void onScreenDismissed(Services& services) { preloadInterstitialAd(services); }

}  // namespace sr::services
