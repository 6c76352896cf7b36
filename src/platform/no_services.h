/*
 * Null objects for the ads, videoAds and rating references of Platform, so that the game can call
 * these services without testing whether they exist. None of the three classes holds state, so
 * calls may come in any order and any number of times.
 */
#pragma once
// The ad, video and rating services of a platform that offers none: offered() is false, every
// request does nothing, and loads and requests are refused (so no answer ever comes).
#include "platform/ad_service.h"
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
  // The handler is dropped rather than stored, since no event could ever call it.
  void onReceived(SharedFn<void(AdKind)>) override {}
  void onFailed(SharedFn<void(AdKind, const std::string&)>) override {}
  void onPresented(SharedFn<void()>) override {}
  void onDismissed(SharedFn<void()>) override {}
  void onLeftApp(SharedFn<void()>) override {}
};

class NoVideoAds final : public VideoAds {
 public:
  bool offered() const override { return false; }
  void configure(const VideoOptions&, const std::string&,
                 const std::vector<std::string>&) override {}
  void onEvent(SharedFn<void(const VideoEvent&)>) override {}
  // False tells the caller that neither RequestFilled nor RequestNotFilled will follow, so it must
  // not wait for either.
  bool request(const std::string&) override { return false; }
  void show(const VideoAd&) override {}
};

// onPromptToDraw() and answer() are not overridden, because their versions in Rating already do
// nothing.
class NoRating final : public Rating {
 public:
  bool offered() const override { return false; }
  void setUp(const RatingPrompt&) override {}
  void appLaunched() override {}
  void showPrompt() override {}
  void showRatingsPageNow() override {}
  void onRated(SharedFn<void()>) override {}
  void onDeclined(SharedFn<void()>) override {}
  void onNeverRate(SharedFn<void()>) override {}
  void onDisplayed(SharedFn<void()>) override {}
  void onNotDisplayed(SharedFn<void()>) override {}
};

}  // namespace sr
