#pragma once
// The steps of the shell that belong to later areas. The shell calls each hook at its place in
// the flow; an empty hook does nothing, so the flow runs the same before the area exists.
#include <functional>

namespace sr::shell {

using Hook = std::function<void()>;

// Runs a hook if it is set.
inline void call(const Hook& hook) {
  if (hook) hook();
}

// Advertising, hint video, connectivity and lifecycle, rating.
struct ServicesHooks {
  // Construction of the shell, in this order.
  Hook setUpAds;     // start the banner and interstitial service
  Hook setUpRating;  // create the rating prompt
  Hook setUpVideo;   // configure the video ad service
  // Start-up screen: after `popUp` is hidden, the first online check and the network-change
  // watch; later in the same cue, the display and app lifecycle handlers.
  Hook watchConnectivity;
  Hook watchLifecycle;
  // Start-up sequence: frame 1, then frame 245.
  Hook preloadInterstitialAd;
  Hook requestVideo;
  Hook showPendingInterstitial;
  // Every rate button, on press.
  Hook showRatingsPageNow;
  // Final screen and Again.
  Hook destroyAd;
  // Once-per-game set-up: the banner (step 8); the hint button and its offer (step 10, and on
  // every entry into room 1).
  Hook showSmartBanner;
  Hook armHintButton;
};

// The inventory bar's steps in the once-per-game set-up, and the one the right arrow takes.
struct InventoryHooks {
  Hook layOut;     // step 7: the held icons onto their slots
  Hook BtextFun;   // step 9: the counted item's icon and count
  Hook inventrys;  // step 11: every item icon tappable
  // The right arrow, before it plays its sound: no item selected.
  Hook clearSelection;
};

struct ShellHooks {
  ServicesHooks services;
  InventoryHooks inventory;
};

}  // namespace sr::shell
