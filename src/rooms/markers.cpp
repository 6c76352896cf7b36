// Seen markers and the finishing cue.
#include "rooms/markers.h"

#include "inventory/inventory.h"
#include "rooms/blocks.h"
#include "rooms/records.h"
#include "shell/ads.h"

namespace sr::rooms {

void finishGame(View& v) {
  v.stop();
  shell::Ads& shell = shell::shellOf(v);
  shell.lock().EnabledFunc();
  inventory::allremovedfuns(shell);
  shell.showScreen("finalpages");
}

void planBlock(Plan& plan, const SeenMarker& b) {
  Rec flag = open(b.flag);
  if (b.child.empty()) {
    // The zoom view itself: its content exists exactly while it shows its open frame.
    plan.onCreate([flag](View& content) { setDone(stateOf(content), flag); });
    return;
  }
  plan.role(b.child, {Role::Marker, "seen " + std::to_string(b.flag), 2});
  plan.onChild(b.child, [flag](View& marker) {
    marker.setCue(1, [](View& m) { m.stop(); });
    marker.setCue(2, [flag](View& m) {
      m.stop();
      setDone(stateOf(m), flag);
    });
  });
}

void planBlock(Plan& plan, const Finish& b) { plan.onFrame(b.frame, finishGame); }

}  // namespace sr::rooms
