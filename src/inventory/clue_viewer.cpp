// The clue viewer `panel1`: frame 1 closed, one frame per clue page, and on every page the close
// button `close_btn`, whose tap closes the viewer and does nothing else.
#include "inventory/clue_viewer.h"

#include "inventory/panel_layout.h"
#include "shell/ads.h"

namespace sr::inventory {

namespace {

// The close button's tap.
void mFun(View& button) {
  if (View* viewer = clueViewer(button)) viewer->gotoAndStop(1);
}

}  // namespace

View* clueViewer(View& v) { return shell::shellOf(v).view().child("panel1"); }

void registerClueSymbols(Library& library) {
  library.add({.name = "panel1",
               .frames = kLastCluePage,
               .children = {{"close_btn", "panel1_close_btn", kFirstCluePage, kLastCluePage,
                             kCloseX, kCloseY}}});
  library.add({.name = "panel1_close_btn",
               .construct = [](View& button) { button.on(TouchKind::Tap, mFun); }});
  registerClueSpots(library);
}

}  // namespace sr::inventory
