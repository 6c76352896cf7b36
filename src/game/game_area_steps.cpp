/*
 * Forwards the shell's requests to free functions of the services and the inventory, passing along
 * the Services or Bar given at construction. The object keeps no progress of its own, so a new one
 * can be made for each shell while the state stays in the areas.
 */
#include "game/game_area_steps.h"

#include "inventory/bar_steps.h"
#include "inventory/inventory.h"
#include "rooms/used_up.h"
#include "services/advertising.h"
#include "services/app_lifecycle.h"
#include "services/connectivity.h"
#include "services/hint_video.h"
#include "services/rating_prompt.h"

namespace sr::game {

void GameAreaSteps::setUpAds() { services::setUpAds(services_); }
void GameAreaSteps::setUpRating() { services::setUpRating(services_); }
void GameAreaSteps::setUpVideo() { services::setUpVideo(services_); }
void GameAreaSteps::watchConnectivity() { services::watchConnectivity(services_); }
void GameAreaSteps::watchLifecycle() { services::watchLifecycle(services_); }
void GameAreaSteps::preloadInterstitialAd() { services::preloadInterstitialAd(services_); }
void GameAreaSteps::requestVideo() { services::requestVideo(services_); }
void GameAreaSteps::showPendingInterstitial() { services::showPendingInterstitial(services_); }
void GameAreaSteps::showRatingsPageNow() { services::showRatingsPageNow(services_); }
// The rating prompt is what gets refreshed here when the language changes.
void GameAreaSteps::languageChanged() { services::sayRatingPrompt(services_); }
void GameAreaSteps::destroyAd() { services::destroyAd(services_); }
void GameAreaSteps::showSmartBanner() { services::showSmartBanner(services_); }
void GameAreaSteps::armHintButton() { services::armHintButton(services_); }

void GameAreaSteps::layOutBar() { inventory::funloop(bar_); }
// With a count of zero or less this also takes the counted item out of the held array, besides
// rewriting the number on its icon.
void GameAreaSteps::BtextFun() { inventory::BtextFun(bar_); }
void GameAreaSteps::inventrys() { inventory::inventrys(bar_); }
// Scrolls and takes run this same function before they move anything.
void GameAreaSteps::clearSelection() { inventory::panMdFun(bar_); }

UsedUp GameAreaSteps::usedUp() const { return rooms::usedUp; }

}  // namespace sr::game
