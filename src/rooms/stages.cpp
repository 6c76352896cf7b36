// Tap stages and the frame cues of staged content.
#include "rooms/blocks.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

// The target frame is resolved once, at planning, and the tap handler is attached whenever the cue
// of `b.frame` runs.
void planBlock(Plan& plan, const TapStage& b, Context& ctx) {
  plan.role(b.child, {Role::Target, std::string(b.child) + ": tap"});
  int to = plan.frame(b.play);
  plan.onFrame(b.frame, [b, to](View& content) {
    content.stop();
    if (View* spot = content.child(b.child)) {
      spot->on(TouchKind::Tap, [show = b.show, to](View& tapped) {
        // Removed before the jump, so a second tap cannot start the stage again.
        tapped.off(TouchKind::Tap);
        if (show) {
          contentOf(tapped).gotoAndStop(to);
        } else {
          contentOf(tapped).gotoAndPlay(to);
        }
      });
    }
  });
  // Frame 0 means no cue. A stage that locks input needs a later frame, here or in another block,
  // to release it.
  if (b.lock > 0) plan.onFrame(b.lock, [&ctx](View&) { ctx.lockInput(); });
  if (b.release > 0) plan.onFrame(b.release, [&ctx](View&) { ctx.unlockInput(); });
}

void planBlock(Plan& plan, const FrameCue& b, Context& ctx) {
  plan.onFrame(b.frame, [b, &ctx](View& content) {
    MyVar& s = ctx.state();
    for (Rec r : b.sets) setDone(s, r);
    if (b.stop) content.stop();
    if (b.lock) ctx.lockInput();
    if (b.release) ctx.unlockInput();
  });
}

}  // namespace sr::rooms
