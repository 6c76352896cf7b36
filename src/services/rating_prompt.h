#pragma once
// The app-store rating prompt, which the rating service shows by itself once its conditions
// are met, and the rate buttons, which open the store's rating page directly.
#include "shell/ads.h"

namespace sr::services {

// Creates the prompt and counts each launch, if the platform offers the service.
void setUpRating(shell::Ads& shell);
void onInvoke(shell::Ads& shell);
// Every rate button: the rating page at once, whatever the player answered the prompt.
void showRatingsPageNow(shell::Ads& shell);

}  // namespace sr::services
