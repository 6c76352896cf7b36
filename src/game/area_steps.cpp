/*
 * Carries out the steps of the game area by passing its shell_ to one free function for each. Ads,
 * rating, video, connectivity and lifecycle steps go to services, and those of the bar and its
 * selection go to inventory. No step checks or orders anything here, so the sequence is up to the
 * caller.
 */
#include "game/area_steps.h"

#include "inventory/bar_steps.h"
#include "inventory/inventory.h"
#include "services/advertising.h"
#include "services/app_lifecycle.h"
#include "services/connectivity.h"
#include "services/hint_video.h"
#include "services/rating_prompt.h"

namespace sr::game {

void GameAreaSteps::setUpAds() { services::setUpAds(shell_); }
void GameAreaSteps::setUpRating() { services::setUpRating(shell_); }
void GameAreaSteps::setUpVideo() { services::setUpVideo(shell_); }
void GameAreaSteps::watchConnectivity() { services::watchConnectivity(shell_); }
void GameAreaSteps::watchLifecycle() { services::watchLifecycle(shell_); }
void GameAreaSteps::preloadInterstitialAd() { services::preloadInterstitialAd(shell_); }
void GameAreaSteps::requestVideo() { services::requestVideo(shell_); }
void GameAreaSteps::showPendingInterstitial() { services::showPendingInterstitial(shell_); }
void GameAreaSteps::showRatingsPageNow() { services::showRatingsPageNow(shell_); }
void GameAreaSteps::destroyAd() { services::destroyAd(shell_); }
void GameAreaSteps::showSmartBanner() { services::showSmartBanner(shell_); }
void GameAreaSteps::armHintButton() { services::armHintButton(shell_); }

// The inventory function goes by another name, funloop; it is called once for each call of this
// step.
void GameAreaSteps::layOutBar() { inventory::funloop(shell_); }
void GameAreaSteps::BtextFun() { inventory::BtextFun(shell_); }
void GameAreaSteps::inventrys() { inventory::inventrys(shell_); }
// Also named differently in inventory: look for panMdFun when changing how a selection is cleared.
void GameAreaSteps::clearSelection() { inventory::panMdFun(shell_); }

}  // namespace sr::game
