#pragma once
// What the shell's flow asks of the areas beyond it (services and the inventory bar) at its
// moments. The shell knows no area: the game gives each new shell the areas' own steps; a
// step an area does not give does nothing.
#include "state/record_checks.h"

namespace sr::shell {

class AreaSteps {
 public:
  virtual ~AreaSteps() = default;

  // --- Services ---
  // Construction of the shell, in this order: the banner and interstitial service, the rating
  // prompt, the video ad service.
  virtual void setUpAds() {}
  virtual void setUpRating() {}
  virtual void setUpVideo() {}
  // Start-up screen: after `popUp` is hidden, the first online check and the network-change
  // watch; later in the same cue, the display and app lifecycle handlers.
  virtual void watchConnectivity() {}
  virtual void watchLifecycle() {}
  // Start-up sequence: frame 1, then frame 245.
  virtual void preloadInterstitialAd() {}
  virtual void requestVideo() {}
  virtual void showPendingInterstitial() {}
  // Every rate button, on press.
  virtual void showRatingsPageNow() {}
  // The options menu's Language row changed the language: the prompt's texts in it.
  virtual void languageChanged() {}
  // Final screen and Again.
  virtual void destroyAd() {}
  // Once-per-game set-up: the banner (step 8); the hint button and its offer (step 10, and on
  // every entry into room 1).
  virtual void showSmartBanner() {}
  virtual void armHintButton() {}

  // --- The inventory bar ---
  // Once-per-game set-up: the held icons onto their slots (step 7), the counted item's icon
  // and count (step 9), every item icon tappable (step 11).
  virtual void layOutBar() {}
  virtual void BtextFun() {}
  virtual void inventrys() {}
  // The right arrow, before it plays its sound: no item selected.
  virtual void clearSelection() {}

  // --- The rooms ---
  // Continue: whether a taken item has been used up, for the check of the loaded record;
  // empty when no rooms are given.
  virtual UsedUp usedUp() const { return {}; }
};

}  // namespace sr::shell
