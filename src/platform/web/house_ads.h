#pragma once
// The game's own banner and interstitial (web/house-ads.js draws them over the page). Requests
// are numbered; the page answers by number, and an answer to a request since replaced or
// destroyed is ignored.
#include <string>

#include "platform/ads.h"
#include "platform/event_slot.h"

namespace sr::web {

// The page's answers (web/house-ads.js AD).
enum class AdAnswer { Received = 0, Failed = 1, Presented = 2, Dismissed = 3 };

class HouseAds final : public Ads {
 public:
  bool offered() const override { return true; }
  // The house banner belongs to no ad unit.
  void setUp(const std::string&) override {}
  void showBanner(BannerSize size) override;
  void destroyBanner() override;
  bool loadInterstitial(const std::string& unitId, bool showOnArrival) override;
  bool interstitialReady() const override { return state_ == State::Ready; }
  void showInterstitial() override;

  void onReceived(std::function<void(AdKind)> h) override { onReceived_.set(std::move(h)); }
  void onFailed(std::function<void(AdKind, const std::string&)> h) override {
    onFailed_.set(std::move(h));
  }
  void onPresented(std::function<void()> h) override { onPresented_.set(std::move(h)); }
  void onDismissed(std::function<void()> h) override { onDismissed_.set(std::move(h)); }
  // The house ads lead nowhere outside the game, so the player never leaves through them.
  void onLeftApp(std::function<void()>) override {}

  // Told true when the interstitial comes over the game and false when it goes (the
  // platform deactivates the game meanwhile), before the game's own handler runs.
  void onCover(std::function<void(bool)> h) { onCover_.set(std::move(h)); }

  void bannerAnswer(int request, AdAnswer answer, const std::string& reason);
  void interstitialAnswer(int request, AdAnswer answer, const std::string& reason);

  bool bannerShown() const { return bannerShown_; }
  bool interstitialOnScreen() const { return state_ == State::OnScreen; }

 private:
  enum class State { None, Loading, Ready, OnScreen };
  void present();

  int bannerRequest_ = 0;  // the banner request that counts; others are stale
  bool bannerShown_ = false;
  int interstitialRequest_ = 0;
  State state_ = State::None;
  bool showOnArrival_ = false;
  bool covering_ = false;  // the interstitial on screen was reported as covering the game
  EventSlot<bool> onCover_;
  EventSlot<AdKind> onReceived_;
  EventSlot<AdKind, const std::string&> onFailed_;
  EventSlot<> onPresented_, onDismissed_;
};

}  // namespace sr::web
