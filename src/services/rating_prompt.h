#pragma once
// The app-store rating prompt, which the rating service shows by itself once its conditions
// are met, and the rate buttons, which open the store's rating page directly.
#include "services/services.h"

namespace sr::services {

// Creates the prompt and counts each launch, if the platform offers the service.
void setUpRating(Services& services);
void onInvoke(Services& services);
// The prompt's texts again, in the language the game speaks now.
void sayRatingPrompt(Services& services);
// Every rate button: the rating page at once, whatever the player answered the prompt.
void showRatingsPageNow(Services& services);

}  // namespace sr::services
