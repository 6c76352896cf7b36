/*
 * Keeps the state of the banner and the interstitial between the game's calls and the platform's
 * answers. Requests go out numbered through the private virtual calls; answers are matched by
 * number first, then by state. State is written before any platform call or handler runs, so code
 * that calls back in from there meets the new state.
 */
#include "platform/ad_flow.h"

#include <iterator>

#include "engine/log.h"

namespace sr {

namespace {
// For the log; a number from the page may name no answer.
std::string answerName(AdAnswer answer) {
  constexpr const char* kNames[] = {"Received", "Failed", "Presented", "Dismissed"};
  auto i = static_cast<std::size_t>(answer);
  // The cast to an unsigned type sends negative numbers past the end too, so 7 gives "number 7"
  // and -1 gives "number -1".
  return i < std::size(kNames) ? kNames[i] : "number " + std::to_string(static_cast<int>(answer));
}
}  // namespace

void AdFlow::showBanner(BannerSize size) {
  if (!offered()) return;
  banner_.reset();
  bannerSize_ = size;
  bannerOpen_ = true;
  askBanner(++bannerRequest_, size);
}

void AdFlow::destroyBanner() {
  banner_.reset();
  bannerOpen_ = false;
  // Makes an answer still on its way stale: if request 3 was loading, the count is now 4 and a
  // late answer to 3 is ignored.
  ++bannerRequest_;
  dropBanner();
}

void AdFlow::bannerAnswer(int request, AdAnswer answer, const std::string& reason) {
  if (request != bannerRequest_ || !bannerOpen_) {
    return ignore("banner", request, answer, "that request is not waiting for an answer");
  }
  if (answer == AdAnswer::Received) {
    bannerOpen_ = false;
    banner_ = bannerSize_;
    onReceived_(AdKind::Banner);
  } else if (answer == AdAnswer::Failed) {
    bannerOpen_ = false;
    onFailed_(AdKind::Banner, reason);
  } else {
    ignore("banner", request, answer, "a banner is never presented or dismissed");
  }
}

bool AdFlow::loadInterstitial(const std::string& unitId, bool showOnArrival) {
  if (!offered() || state_ == State::Loading || interstitialOnScreen()) return false;
  // An interstitial may already be Ready here. If the platform refuses the new load, state and
  // number both go back, so showInterstitial() can still present the earlier one under its own
  // number.
  State before = state_;
  state_ = State::Loading;
  showOnArrival_ = showOnArrival;
  if (askInterstitial(++interstitialRequest_, unitId)) return true;
  --interstitialRequest_;  // never answered, so its number is free again
  state_ = before;
  return false;
}

void AdFlow::showInterstitial() {
  if (state_ == State::Ready) present();
}

void AdFlow::present() {
  state_ = State::Shown;
  presentInterstitial(interstitialRequest_);
}

void AdFlow::interstitialAnswer(int request, AdAnswer answer, const std::string& reason) {
  if (request != interstitialRequest_) {
    return ignore("interstitial", request, answer, "that is not the latest request");
  }
  switch (answer) {
    case AdAnswer::Received:
      if (state_ != State::Loading) break;
      state_ = State::Ready;
      onReceived_(AdKind::Interstitial);
      // The handler may itself have shown the interstitial or begun another load; the second look
      // at the state then prevents presenting twice or presenting one not yet loaded.
      if (showOnArrival_ && state_ == State::Ready) present();
      return;
    case AdAnswer::Failed:
      if (state_ != State::Loading) break;
      state_ = State::None;
      onFailed_(AdKind::Interstitial, reason);
      return;
    case AdAnswer::Presented:
      if (state_ != State::Shown) break;
      state_ = State::Presented;
      onCover_(true);
      onPresented_();
      return;
    case AdAnswer::Dismissed: {
      if (!interstitialOnScreen()) break;
      // A dismissal is also accepted straight from Shown. onCover_(true) has not run then, so
      // onCover_(false) is left out to keep the two paired.
      bool covered = state_ == State::Presented;
      state_ = State::None;
      if (covered) onCover_(false);
      onDismissed_();
      return;
    }
  }
  // Indexed by State, so the names must keep the order of that enum.
  constexpr const char* kStates[] = {"none", "loading", "ready", "shown", "presented"};
  std::string why = std::string("the interstitial is ") + kStates[static_cast<int>(state_)];
  ignore("interstitial", request, answer, why.c_str());
}

void AdFlow::ignore(const char* kind, int request, AdAnswer answer, const char* why) const {
  debugLog(std::string("ads: ") + kind + " answer " + answerName(answer) + " to request " +
           std::to_string(request) + " ignored: " + why);
}

}  // namespace sr
