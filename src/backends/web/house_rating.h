#pragma once
// The web's parts of the house rating prompt (platform/house_rating.h): the page's clock and
// the dialog, which web/house-ads.js draws. Its counts and answers are kept in a localStorage
// item of their own, the progress store's name with ".rating".
#include "platform/rating.h"

namespace sr::web {

// The page's wall clock in whole milliseconds.
long long pageClockMs();

// Puts the prompt's dialog on the page; the player's answer comes back by sr_rating_answer.
void showRatingDialog(const RatingPrompt& prompt);

}  // namespace sr::web
