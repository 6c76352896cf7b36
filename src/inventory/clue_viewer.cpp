// The clue viewer `panel1`: frame 1 closed, one frame per clue page, and on every page the close
// button `close_btn`, whose tap closes the viewer and does nothing else.
#include "inventory/clue_viewer.h"

#include "engine/symbol_table.h"
#include "inventory/bar.h"
#include "inventory/panel_layout.h"

namespace sr::inventory {

namespace {

// The clue viewer's close button: closes the viewer and nothing else (the inspection panel's
// close button has an mFun of its own).
void mFun(Bar& bar) {
  if (View* viewer = clueViewer(bar)) viewer->gotoAndStop(1);
}

}  // namespace

View* clueViewer(Bar& bar) { return bar.view().child("panel1"); }

void registerClueSymbols(Library& library, Bar& bar) {
  static constexpr PlacementData kViewer[] = {
      {"close_btn", "panel1_close_btn", kFirstCluePage, kLastCluePage, kCloseX, kCloseY}};
  addSymbol(library, {.name = "panel1", .frames = kLastCluePage, .children = kViewer});
  addSymbol(library, {.name = "panel1_close_btn"}).construct = [&bar](View& button) {
    button.on(TouchKind::Tap, [&bar](View&) { mFun(bar); });
  };
  registerClueSpots(library, bar);
}

}  // namespace sr::inventory
