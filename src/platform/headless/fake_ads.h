#pragma once
// Headless banner and interstitial ads. Each banner and interstitial request takes its outcome
// from a script (default: it fills) and is answered kFakeAnswerMs later; an interstitial on
// screen stays there until dismiss(). Requests are recorded ("showBanner smart",
// "loadInterstitial UNIT pending|show", ...), those made while not offered too.
#include <optional>

#include "platform/ads.h"
#include "platform/headless/fake_support.h"

namespace sr {

class FakeAds final : public Ads, public CallLog {
 public:
  FakeAds(AnswerQueue& answers, bool offered) : answers_(answers), offered_(offered) {}

  bool offered() const override { return offered_; }
  void setUp(const std::string& bannerUnitId) override;
  void showBanner(BannerSize size) override;
  void destroyBanner() override;
  bool loadInterstitial(const std::string& unitId, bool showOnArrival) override;
  bool interstitialReady() const override { return state_ == State::Ready; }
  void showInterstitial() override;

  void onReceived(std::function<void(AdKind)> h) override { onReceived_ = std::move(h); }
  void onFailed(std::function<void(AdKind, const std::string&)> h) override {
    onFailed_ = std::move(h);
  }
  void onPresented(std::function<void()> h) override { onPresented_ = std::move(h); }
  void onDismissed(std::function<void()> h) override { onDismissed_ = std::move(h); }
  void onLeftApp(std::function<void()> h) override { onLeftApp_ = std::move(h); }

  Script<Outcome>& bannerScript() { return bannerScript_; }
  Script<Outcome>& interstitialScript() { return interstitialScript_; }
  // The banner on screen, if any.
  std::optional<BannerSize> banner() const { return banner_; }
  bool interstitialOnScreen() const { return state_ == State::OnScreen; }
  // The player closes the interstitial on screen (then onDismissed); false if none was.
  bool dismiss();
  // The player leaves the app through the ad on screen (onLeftApp).
  void leaveApp() { fire(onLeftApp_); }

 private:
  enum class State { None, Loading, Ready, OnScreen };
  void present();
  void bannerAnswer(Outcome outcome, BannerSize size);
  void interstitialAnswer(Outcome outcome, bool showOnArrival);

  AnswerQueue& answers_;
  bool offered_;
  Script<Outcome> bannerScript_{Outcome::Fill};
  Script<Outcome> interstitialScript_{Outcome::Fill};
  std::optional<BannerSize> banner_;
  int bannerRequest_ = 0;  // grows with each request; a destroyed or replaced one is stale
  State state_ = State::None;
  std::function<void(AdKind)> onReceived_;
  std::function<void(AdKind, const std::string&)> onFailed_;
  std::function<void()> onPresented_, onDismissed_, onLeftApp_;
};

}  // namespace sr
