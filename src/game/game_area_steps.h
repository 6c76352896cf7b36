/*
 * Implements the shell's abstract AreaSteps on top of the inventory and the services, so the
 * shell's flow reaches both through one interface. An instance is made per shell and works on a
 * bar and services that are shared between runs.
 */
#pragma once
// The areas' steps that the shell's flow asks for, given to each new shell.
#include "inventory/bar.h"
#include "services/services.h"
#include "shell/ads.h"
#include "shell/area_steps.h"

namespace sr::game {

class GameAreaSteps : public shell::AreaSteps {
 public:
  GameAreaSteps(inventory::Bar& bar, services::Services& services)
      : bar_(bar), services_(services) {}

  void setUpAds() override;
  void setUpRating() override;
  void languageChanged() override;
  void setUpVideo() override;
  void watchConnectivity() override;
  void watchLifecycle() override;
  void preloadInterstitialAd() override;
  void requestVideo() override;
  void showPendingInterstitial() override;
  void showRatingsPageNow() override;
  void destroyAd() override;
  void showSmartBanner() override;
  void armHintButton() override;

  void layOutBar() override;
  void BtextFun() override;
  void inventrys() override;
  void clearSelection() override;
  UsedUp usedUp() const override;

 private:
  // Both are borrowed: they must outlive the shell that owns these steps.
  inventory::Bar& bar_;
  services::Services& services_;
};

}  // namespace sr::game
