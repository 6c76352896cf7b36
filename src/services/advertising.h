#pragma once
// The banner and the interstitials: the shell's advertising operations and its reactions to the
// banner ad service's events.
#include <string>

#include "platform/ads.h"
#include "platform/symbol.h"
#include "shell/ads.h"

namespace sr::services {

// What the advertising keeps on the shell.
struct AdvertState : Behaviour {
  std::string ftxt;  // status text: "success" once an ad has arrived
};

// Initialises the service with the banner ad-unit and installs the five event handlers, if the
// platform offers it.
void setUpAds(shell::Ads& shell);

// The banner at the bottom centre, of the service's smart or standard size; its removal.
void showSmartBanner(shell::Ads& shell);
void showAdBottomCenter(shell::Ads& shell);
void destroyAd(shell::Ads& shell);
// A fresh smart banner, while a game is being played.
void banner_new(shell::Ads& shell);

// Loads an interstitial to hold until showPendingInterstitial(); a refused request is dropped.
void preloadInterstitialAd(shell::Ads& shell);
// Shows the pending interstitial if one is ready.
void showPendingInterstitial(shell::Ads& shell);
// Loads an interstitial and shows it as soon as it arrives.
void showInterstitialAd(shell::Ads& shell);

// The service's events.
void onFailedReceiveAd(shell::Ads& shell, AdKind kind, const std::string& reason);
void onReceiveAd(shell::Ads& shell, AdKind kind);
void onScreenDismissed(shell::Ads& shell);

}  // namespace sr::services
