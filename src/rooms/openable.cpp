// Openables: a part of the close-up that opens once (instant or animated), or on every visit
// (forgetful).
#include "rooms/blocks.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

namespace {

// The tap on an openable (`mc1`, `mc2` ...): opens it, once or every visit (the dial lock's
// closed look has an mc1_Fun of its own).
void mc1_Fun(View& spot, const Openable& b, int open, Context& ctx) {
  spot.off(TouchKind::Tap);
  View& content = contentOf(spot);
  if (b.form != OpenForm::Forgetful) setDone(ctx.state(), sr::rooms::open(b.flag));
  if (b.form == OpenForm::Animated) {
    content.gotoAndPlay(open);
  } else {
    content.gotoAndStop(open);
  }
}

}  // namespace

void planBlock(Plan& plan, const Openable& b, Context& ctx) {
  plan.role(b.child, {Role::Target, std::string(b.child) + ": open"});
  int open = plan.frame(b.open);
  int done = b.form == OpenForm::Animated ? plan.frame(b.done) : open;
  plan.onFrame(b.frame, [b, open, done, &ctx](View& content) {
    content.stop();
    if (b.form != OpenForm::Forgetful && isDone(ctx.state(), sr::rooms::open(b.flag))) {
      content.gotoAndStop(done);
      return;
    }
    if (View* spot = content.child(b.child)) {
      spot->on(TouchKind::Tap, [b, open, &ctx](View& tapped) { mc1_Fun(tapped, b, open, ctx); });
    }
  });
  if (b.lock > 0) plan.onFrame(b.lock, [&ctx](View&) { ctx.lockInput(); });
  if (b.release > 0) plan.onFrame(b.release, [&ctx](View&) { ctx.unlockInput(); });
  if (b.result > 0) plan.onFrame(b.result, [](View& content) { content.stop(); });
}

}  // namespace sr::rooms
