/*
 * Keeps a card hidden until the store reports that another instance has taken over, then shows it,
 * stops the sounds and announces its line. A tap on the card's button asks the store to take the
 * game over.
 */
#include "services/taken_over.h"

#include <string>

#include "content/texts.h"
#include "engine/symbol_table.h"
#include "shell/screens.h"

namespace sr::services {

namespace {
constexpr double kHereX = 400, kHereY = 326;  // the button, under the card's words
}  // namespace

void registerTakenOverSymbols(Library& library, Services& services) {
  static constexpr PlacementData kButton[] = {{"here_btn", "here_btn", 1, 1, kHereX, kHereY}};
  addSymbol(library, {.name = "takenover", .children = kButton}).construct = [&services](View& c) {
    c.visible = false;
    c.setCue(1, [&services](View& card) {
      if (View* here = card.child("here_btn")) {
        here->on(TouchKind::Tap, [&services](View&) { services.platform().store.takeOver(); });
      }
    });
  };
}

void showIfTakenOver(Services& services) {
  if (!services.platform().store.supersededElsewhere()) return;
  View* card = services.view().expectChild("takenover");
  // A card already showing ends the call here, so repeated returns to the game do not announce the
  // line again.
  if (!card || card->visible) return;
  card->visible = true;
  services.sound().stopAllSounds();
  services.platform().announcer.announce(std::string(content::texts().text(shell::kTakenOverLine)));
}

}  // namespace sr::services
