#pragma once
// The rating prompt drawn by the game, for a rating service with no dialog of its own: a card
// over every screen with the prompt's words and its three answers, in the game's language.
#include "engine/symbol.h"
#include "services/services.h"

namespace sr::services {

// The card `ratecard` with its buttons `rate_now_btn`, `rate_later_btn` and `rate_never_btn`;
// hidden until the rating service asks for its prompt.
void registerRatingCardSymbols(Library& library, Services& services);

// The service asks for its prompt: the card comes up.
void showRatingCard(Services& services);

}  // namespace sr::services
