// Clue spots: a small view with one tappable child `mc` that opens its page in the clue viewer.
// A spot holds no state and makes no sound; it acts whenever input is free. The page is named
// for a player who listens to the screen.
#include <string>

#include "content/names.h"
#include "engine/symbol_table.h"
#include "inventory/clue_viewer.h"
#include "shell/ads.h"

namespace sr::inventory {

namespace {

// The tap on a spot's `mc`.
void mc_Fun(Bar& bar, int page) {
  View* viewer = clueViewer(bar);
  if (!viewer) return;
  viewer->gotoAndStop(page);
  bar.platform().announcer.announce(std::string(content::cluePageName(page)));
}

// The spot's frame-1 cue stops it and lets `mc` wait for taps.
void addClueSpot(Library& library, Bar& bar, int page) {
  static constexpr PlacementData kSpot[] = {{"mc", "clue_mc", 1, 1, 0, 0}};
  const std::string name = clueSymbol(page);
  addSymbol(library, {.name = name, .children = kSpot}).construct = [&bar, page](View& spot) {
    spot.setCue(1, [&bar, page](View& self) {
      self.stop();
      if (View* mc = self.child("mc")) {
        mc->on(TouchKind::Tap, [&bar, page](View&) { mc_Fun(bar, page); });
      }
    });
  };
}

}  // namespace

std::string clueSymbol(int page) { return "clue" + std::to_string(page); }

void registerClueSpots(Library& library, Bar& bar) {
  for (int page = kFirstCluePage; page <= kLastCluePage; ++page) addClueSpot(library, bar, page);
  addSymbol(library, {.name = "clue_mc"});
}

}  // namespace sr::inventory
