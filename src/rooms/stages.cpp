// Tap stages and the frame cues of staged content.
#include "rooms/blocks.h"
#include "rooms/records.h"

namespace sr::rooms {

void planBlock(Plan& plan, const TapStage& b) {
  plan.role(b.child, {Role::Target, b.child + ": tap"});
  int to = plan.frame(b.play);
  plan.onFrame(b.frame, [b, to](View& content) {
    content.stop();
    if (View* spot = content.child(b.child)) {
      spot->on(TouchKind::Tap, [show = b.show, to](View& tapped) {
        tapped.off(TouchKind::Tap);
        if (show) {
          contentOf(tapped).gotoAndStop(to);
        } else {
          contentOf(tapped).gotoAndPlay(to);
        }
      });
    }
  });
  if (b.lock > 0) plan.onFrame(b.lock, [](View& content) { lockInput(content); });
  if (b.release > 0) plan.onFrame(b.release, [](View& content) { unlockInput(content); });
}

void planBlock(Plan& plan, const FrameCue& b) {
  plan.onFrame(b.frame, [b](View& content) {
    MyVar& s = stateOf(content);
    for (Rec r : b.sets) setDone(s, r);
    if (b.stop) content.stop();
    if (b.lock) lockInput(content);
    if (b.release) unlockInput(content);
  });
}

}  // namespace sr::rooms
