#include "services/services.h"

#include "services/ad_break.h"
#include "services/advertising.h"
#include "services/app_lifecycle.h"
#include "services/connectivity.h"
#include "services/hint_video.h"
#include "services/privacy.h"
#include "services/rating_prompt.h"

namespace sr::services {

void registerServicesSymbols(Library& library) {
  registerBreakSymbols(library);
  registerHintSymbols(library);
  registerConnectivitySymbols(library);
  registerPrivacySymbols(library);
}

void plugInServices(shell::Ads& shell) {
  using Hooks = shell::ServicesHooks;
  struct Step {
    shell::Hook Hooks::*hook;
    void (*run)(shell::Ads&);
  };
  static constexpr Step kSteps[] = {
      {&Hooks::setUpAds, setUpAds},
      {&Hooks::setUpRating, setUpRating},
      {&Hooks::setUpVideo, setUpVideo},
      {&Hooks::watchConnectivity, watchConnectivity},
      {&Hooks::watchLifecycle, watchLifecycle},
      {&Hooks::preloadInterstitialAd, preloadInterstitialAd},
      {&Hooks::requestVideo, requestVideo},
      {&Hooks::showPendingInterstitial, showPendingInterstitial},
      {&Hooks::showRatingsPageNow, showRatingsPageNow},
      {&Hooks::destroyAd, destroyAd},
      {&Hooks::showSmartBanner, showSmartBanner},
      {&Hooks::armHintButton, armHintButton},
  };
  // Each step reaches the shell it was made for.
  for (const Step& step : kSteps) {
    shell.hooks.services.*step.hook = [&shell, run = step.run] { run(shell); };
  }
  setUpBreakHolder(shell);
}

}  // namespace sr::services
