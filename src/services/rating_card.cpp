/*
 * Draws the rating prompt as a card that stays hidden until showRatingCard brings it up. A tap on
 * one of its buttons hides the card and passes the matching answer to the platform's rating
 * service.
 */
#include "services/rating_card.h"

#include <string>

#include "content/texts.h"
#include "engine/symbol_table.h"
#include "services/bound.h"

namespace sr::services {

namespace {

constexpr const char* kCard = "ratecard";
constexpr double kButtonsY = 300;  // the answers in a row, under the card's words

struct Answer {
  const char* button;
  RatingAnswer answer;
};
// The names must match the placements in registerRatingCardSymbols: a button that is not found
// under its name gets no handler.
constexpr Answer kAnswers[] = {{"rate_now_btn", RatingAnswer::Rate},
                               {"rate_later_btn", RatingAnswer::Later},
                               {"rate_never_btn", RatingAnswer::Never}};

// The card goes and the service hears the answer.
void answer(Services& services, RatingAnswer given) {
  if (View* card = services.view().expectChild(kCard)) card->visible = false;
  services.platform().rating.answer(given);
}

}  // namespace

void registerRatingCardSymbols(Library& library, Services& services) {
  // The outer buttons stand 235 to either side of the middle one at 400.
  static constexpr PlacementData kButtons[] = {
      {"rate_now_btn", "rate_now_btn", 1, 1, 165, kButtonsY},
      {"rate_later_btn", "rate_later_btn", 1, 1, 400, kButtonsY},
      {"rate_never_btn", "rate_never_btn", 1, 1, 635, kButtonsY}};
  addSymbol(library, {.name = kCard, .children = kButtons}).construct = [&services](View& c) {
    c.visible = false;
    c.setCue(1, [&services](View& card) {
      for (const Answer& a : kAnswers) {
        if (View* button = card.child(a.button)) {
          button->on(TouchKind::Tap,
                     bound(services, [given = a.answer](Services& s, View&) { answer(s, given); }));
        }
      }
    });
  };
}

void showRatingCard(Services& services) {
  View* card = services.view().expectChild(kCard);
  // A card that is already up is left alone, so a second request does not announce the title
  // again.
  if (!card || card->visible) return;
  card->visible = true;
  services.platform().announcer.announce(std::string(content::texts().text("rating.title")));
}

}  // namespace sr::services
