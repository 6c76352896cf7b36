#pragma once
// The ad, video and rating services of a platform that offers none: offered() is false, every
// request does nothing, and loads and requests are refused (so no answer ever comes).
#include "platform/ads.h"
#include "platform/rating.h"
#include "platform/video_ads.h"

namespace sr {

class NoAds final : public Ads {
 public:
  bool offered() const override { return false; }
  void setUp(const std::string&) override {}
  void showBanner(BannerSize) override {}
  void destroyBanner() override {}
  bool loadInterstitial(const std::string&, bool) override { return false; }
  bool interstitialReady() const override { return false; }
  void showInterstitial() override {}
  void onReceived(std::function<void(AdKind)>) override {}
  void onFailed(std::function<void(AdKind, const std::string&)>) override {}
  void onPresented(std::function<void()>) override {}
  void onDismissed(std::function<void()>) override {}
  void onLeftApp(std::function<void()>) override {}
};

class NoVideoAds final : public VideoAds {
 public:
  bool offered() const override { return false; }
  void configure(const VideoOptions&, const std::string&,
                 const std::vector<std::string>&) override {}
  void onEvent(std::function<void(const VideoEvent&)>) override {}
  bool request(const std::string&) override { return false; }
  void show(const VideoAd&) override {}
};

class NoRating final : public Rating {
 public:
  bool offered() const override { return false; }
  void setUp(const RatingPrompt&) override {}
  void appLaunched() override {}
  void showPrompt() override {}
  void showRatingsPageNow() override {}
  void onRated(std::function<void()>) override {}
  void onDeclined(std::function<void()>) override {}
  void onNeverRate(std::function<void()>) override {}
  void onDisplayed(std::function<void()>) override {}
  void onNotDisplayed(std::function<void()>) override {}
};

}  // namespace sr
