/*
 * Connects the game to the platform's rating service: it supplies the prompt's words and
 * conditions, reports launches and logs the outcome. setUpRating does the full wiring once, while
 * sayRatingPrompt only hands over a newly worded prompt. A service that wants the game to draw the
 * prompt is led to showRatingCard.
 */
#include "services/rating_prompt.h"

#include "content/texts.h"
#include "engine/log.h"
#include "services/bound.h"
#include "services/rating_card.h"
#include "services/settings.h"

namespace sr::services {

namespace {

// In the language the game speaks.
RatingPrompt prompt() {
  // The words are copied as they read now, so a prompt already handed over keeps its old language
  // until sayRatingPrompt builds another.
  const content::Texts& t = content::texts();
  return {.appId = kRatingAppId,
          .title = std::string(t.text("rating.title")),
          .message = std::string(t.text("rating.message")),
          .rateButton = std::string(t.text("rating.rate")),
          .laterButton = std::string(t.text("rating.later")),
          .neverButton = std::string(t.text("rating.never")),
          .daysUntilPrompt = 0,
          .launchesUntilPrompt = 3,
          .daysBeforeReminding = 0,
          .pageUrl = kRatingPageUrl};
}

// The prompt's events are only traced.
void onDidRate() { debugLog("rating: the player rated"); }
void onDeclinedToRate() { debugLog("rating: the player asked to be reminded later"); }
void onWillNeverRate() { debugLog("rating: the player will never rate"); }
void onRateDisplayed() { debugLog("rating: prompt shown"); }
void onRateNotDisplayed() { debugLog("rating: prompt not shown, no network"); }

}  // namespace

void sayRatingPrompt(Services& services) {
  Rating& rating = services.platform().rating;
  if (rating.offered()) rating.setUp(prompt());
}

void setUpRating(Services& services) {
  Rating& rating = services.platform().rating;
  if (!rating.offered()) {
    debugLog("rating: service not offered");
    return;
  }
  rating.setUp(prompt());
  // Installed only when the service is offered, which is why onInvoke can report the launch
  // without checking again.
  services.platform().lifecycle.onInvoke(bound(services, [](Services& s) { onInvoke(s); }));
  rating.onRated(onDidRate);
  rating.onDeclined(onDeclinedToRate);
  rating.onNeverRate(onWillNeverRate);
  rating.onDisplayed(onRateDisplayed);
  rating.onNotDisplayed(onRateNotDisplayed);
  // This handler needs Services to reach the card and so is bound to the run, unlike the plain
  // logging functions above.
  rating.onPromptToDraw(bound(services, [](Services& s) { showRatingCard(s); }));
}

void onInvoke(Services& services) { services.platform().rating.appLaunched(); }

void showRatingsPageNow(Services& services) {
  Rating& rating = services.platform().rating;
  if (rating.offered()) rating.showRatingsPageNow();
}

}  // namespace sr::services
