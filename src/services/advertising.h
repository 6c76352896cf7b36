#pragma once
// The banner and the interstitials: the game's advertising operations and its reactions to the
// banner ad service's events.
#include <string>

#include "engine/symbol.h"
#include "platform/ad_service.h"
#include "services/services.h"

namespace sr::services {

// Initialises the service with the banner ad-unit and installs the five event handlers, if the
// platform offers it.
void setUpAds(Services& services);

// The banner at the bottom centre, of the service's smart or standard size; its removal.
void showSmartBanner(Services& services);
void showAdBottomCenter(Services& services);
void destroyAd(Services& services);
// A fresh smart banner, while a game is being played.
void banner_new(Services& services);

// Loads an interstitial to hold until showPendingInterstitial(); a refused request is dropped.
void preloadInterstitialAd(Services& services);
// Shows the pending interstitial if one is ready.
void showPendingInterstitial(Services& services);
// Loads an interstitial and shows it as soon as it arrives.
void showInterstitialAd(Services& services);

// The service's events.
void onFailedReceiveAd(Services& services, AdKind kind, const std::string& reason);
void onReceiveAd(Services& services, AdKind kind);
void onScreenDismissed(Services& services);

}  // namespace sr::services
