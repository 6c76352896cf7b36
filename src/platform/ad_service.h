#pragma once
// Banner and interstitial advertising.
//
// Loads are answered later through the events below. The service keeps at most one loaded
// interstitial, the pending one, which the app shows when it chooses. Each on...() installs
// the one handler of its event, replacing any earlier one; an empty function removes it.
#include <string>

#include "engine/shared_fn.h"

namespace sr {

enum class AdKind { Banner, Interstitial };

enum class BannerSize {
  Smart,     // the service's size fitted to the screen width
  Standard,  // the service's fixed standard size
};

class Ads {
 public:
  virtual ~Ads() = default;
  // Whether this platform offers the service; when not, every request does nothing and
  // loadInterstitial() refuses.
  virtual bool offered() const = 0;
  // Initialises the service with the banner ad-unit identifier.
  virtual void setUp(const std::string& bannerUnitId) = 0;

  // Requests a banner of the size, centred horizontally at the bottom of the screen; it
  // replaces any banner shown. Answered by onReceived or onFailed (AdKind::Banner).
  virtual void showBanner(BannerSize size) = 0;
  // Removes the banner, and drops a banner request still loading.
  virtual void destroyBanner() = 0;

  // Requests an interstitial for the ad-unit identifier; on arrival it becomes the pending one,
  // or, with showOnArrival, goes on screen at once. Returns false when the service refuses the
  // request (it does while an earlier interstitial is loading or on screen); a refused request
  // is never answered.
  virtual bool loadInterstitial(const std::string& unitId, bool showOnArrival) = 0;
  // Whether a pending interstitial is loaded and can be shown.
  virtual bool interstitialReady() const = 0;
  // Shows the pending interstitial if one is ready; otherwise nothing.
  virtual void showInterstitial() = 0;

  virtual void onReceived(SharedFn<void(AdKind)> handler) = 0;
  // An ad failed to arrive; the reason is the service's own text.
  virtual void onFailed(SharedFn<void(AdKind, const std::string& reason)> handler) = 0;
  // An interstitial's screen was presented / dismissed by the player.
  virtual void onPresented(SharedFn<void()> handler) = 0;
  virtual void onDismissed(SharedFn<void()> handler) = 0;
  // The player left the app through an ad.
  virtual void onLeftApp(SharedFn<void()> handler) = 0;
};

}  // namespace sr
