#pragma once
// Banner and interstitial ads as the game sees them, the same on every platform. A backend
// makes only its platform's calls (the private functions below) and hands back the platform's
// answers. Requests are numbered and each answer names the request it answers. The one
// interstitial goes none -> loading -> ready -> shown -> presented -> none; an answer that
// names no open request, or does not fit the interstitial's state, is logged and ignored.
#include <optional>
#include <string>

#include "platform/ad_service.h"
#include "platform/event_slot.h"

namespace sr {

// The platform's answers about one request (the web page numbers them alike).
enum class AdAnswer { Received = 0, Failed = 1, Presented = 2, Dismissed = 3 };

class AdFlow : public Ads {
 public:
  void showBanner(BannerSize size) override;
  void destroyBanner() override;
  bool loadInterstitial(const std::string& unitId, bool showOnArrival) override;
  bool interstitialReady() const override { return state_ == State::Ready; }
  void showInterstitial() override;

  void onReceived(SharedFn<void(AdKind)> h) override { onReceived_.set(std::move(h)); }
  void onFailed(SharedFn<void(AdKind, const std::string&)> h) override {
    onFailed_.set(std::move(h));
  }
  void onPresented(SharedFn<void()> h) override { onPresented_.set(std::move(h)); }
  void onDismissed(SharedFn<void()> h) override { onDismissed_.set(std::move(h)); }
  void onLeftApp(SharedFn<void()> h) override { onLeftApp_.set(std::move(h)); }
  // Told true when the interstitial comes over the game (presented) and false when it goes
  // (dismissed), before the game's own handler runs.
  void onCover(SharedFn<void(bool)> h) { onCover_.set(std::move(h)); }

  // The platform's answer to banner request `request` (Received or Failed).
  void bannerAnswer(int request, AdAnswer answer, const std::string& reason);
  // The platform's answer about interstitial request `request`. The state changes before any
  // handler runs, so a handler may load again at once.
  void interstitialAnswer(int request, AdAnswer answer, const std::string& reason);
  // The player left the app through the ad on screen.
  void leftApp() { onLeftApp_(); }

  // The banner on screen, if any.
  std::optional<BannerSize> banner() const { return banner_; }
  bool interstitialOnScreen() const { return state_ == State::Shown || state_ == State::Presented; }

 private:
  enum class State { None, Loading, Ready, Shown, Presented };

  // The platform's calls. askBanner(): a banner for request `request`, replacing any shown or
  // loading, answered by bannerAnswer() unless refused. dropBanner(): the banner and any still
  // loading go. askInterstitial(): load request `request`; false when the platform refuses (no
  // answer follows). presentInterstitial(): put the loaded one on screen; the platform answers
  // Presented, and Dismissed once the player closes it.
  virtual void askBanner(int request, BannerSize size) = 0;
  virtual void dropBanner() = 0;
  virtual bool askInterstitial(int request, const std::string& unitId) = 0;
  virtual void presentInterstitial(int request) = 0;

  void present();
  void ignore(const char* kind, int request, AdAnswer answer, const char* why) const;

  int bannerRequest_ = 0;    // the banner request that counts; others are stale
  bool bannerOpen_ = false;  // it is still to be answered
  BannerSize bannerSize_ = BannerSize::Smart;
  std::optional<BannerSize> banner_;
  int interstitialRequest_ = 0;
  State state_ = State::None;
  bool showOnArrival_ = false;
  EventSlot<AdKind> onReceived_;
  EventSlot<AdKind, const std::string&> onFailed_;
  EventSlot<> onPresented_, onDismissed_, onLeftApp_;
  EventSlot<bool> onCover_;
};

}  // namespace sr
