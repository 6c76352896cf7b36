// Seen markers and the finishing cue.
#include "rooms/markers.h"

#include "inventory/inventory.h"
#include "rooms/blocks.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

void finishGame(View& v, Context& ctx) {
  v.stop();
  ctx.unlockInput();
  inventory::allremovedfuns(ctx.bar());
  ctx.showScreen("finalpages");
}

void planBlock(Plan& plan, const SeenMarker& b, Context& ctx) {
  Rec flag = open(b.flag);
  if (b.child.empty()) {
    // The zoom view itself: its content exists exactly while it shows its open frame.
    plan.onCreate([flag, &ctx](View&) { setDone(ctx.state(), flag); });
    return;
  }
  plan.role(b.child, {Role::Marker, "seen " + std::to_string(b.flag), 2});
  plan.onChild(b.child, [flag, &ctx](View& marker) {
    marker.setCue(1, [](View& m) { m.stop(); });
    marker.setCue(2, [flag, &ctx](View& m) {
      m.stop();
      setDone(ctx.state(), flag);
    });
  });
}

void planBlock(Plan& plan, const Finish& b, Context& ctx) {
  plan.onFrame(b.frame, [&ctx](View& v) { finishGame(v, ctx); });
}

}  // namespace sr::rooms
