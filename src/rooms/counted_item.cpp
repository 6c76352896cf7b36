// The holder of the counted item: its three pieces are laid on its put places, in order.
#include "engine/stage.h"
#include "inventory/inventory.h"
#include "rooms/blocks.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

namespace {

// Places are filled in order, so this one being done means that the holder is full.
constexpr int kLastPlace = kPiecePutPlaces.back();
constexpr double kFadeSeconds = 0.3;

std::string placeName(int p) { return "s" + std::to_string(p); }

// Lays the next piece: the first empty place, in order.
void layPiece(View& content, int closing, Context& ctx) {
  if (!ctx.selected(kCountedItem)) return;
  MyVar& s = ctx.state();
  // 0 stands for no empty place, so no put place may be numbered 0.
  int p = 0;
  for (int place : kPiecePutPlaces) {
    if (!isDone(s, black(place))) {
      p = place;
      break;
    }
  }
  if (p == 0) return;
  ctx.icon(kCountedItem)->gotoAndStop(1);
  // Recorded before the fade starts, so the piece counts as laid even if the content is left
  // meanwhile; frame 1 then shows it from the state.
  setDone(s, black(p));
  s.BlackCount -= 1;
  inventory::Bar& bar = ctx.bar();
  inventory::BtextFun(bar);
  inventory::loopFun(bar);
  ctx.lockInput();
  View* piece = content.child(placeName(p));
  // The content is looked up again when the fade ends, so one that is gone by then is not touched.
  ViewRef self = content.ref();
  auto faded = [self, closing, &ctx] {
    View* c = self.get();
    if (!c) return;
    ctx.unlockInput();
    if (isDone(ctx.state(), black(kLastPlace))) c->gotoAndPlay(closing);
  };
  // With no child to fade, the step finishes at once; otherwise the input lock taken above would
  // stay.
  if (!piece) {
    faded();
    return;
  }
  content.stage().tweens().to(*piece, Prop::Alpha, 1, kFadeSeconds, faded);
}

}  // namespace

void planBlock(Plan& plan, const Holder& b, Context& ctx) {
  plan.role(b.child, {Role::Target, std::string(b.child) + ": lay a piece of item 3"});
  for (int p : kPiecePutPlaces)
    plan.role(placeName(p), {Role::Place, "place " + std::to_string(p)});
  int closing = plan.frame(b.closing);
  int done = plan.frame(b.done);
  plan.onFrame(1, [b, closing, done, &ctx](View& content) {
    content.stop();
    MyVar& s = ctx.state();
    if (isDone(s, black(kLastPlace))) {
      content.gotoAndStop(done);
      return;
    }
    for (int p : kPiecePutPlaces) {
      // Laid pieces show and the others start at alpha 0, from where layPiece fades them in.
      if (View* piece = content.child(placeName(p))) piece->alpha = isDone(s, black(p)) ? 1 : 0;
    }
    if (View* spot = content.child(b.child)) {
      spot->on(TouchKind::Tap,
               [closing, &ctx](View& tapped) { layPiece(contentOf(tapped), closing, ctx); });
    }
  });
  // faded has released the input by now, so the closing run takes the lock again, and the cue at
  // the release frame gives it back.
  plan.onFrame(closing, [&ctx](View&) { ctx.lockInput(); });
  if (b.release > 0) plan.onFrame(b.release, [&ctx](View&) { ctx.unlockInput(); });
  plan.onFrame(done, [](View& content) { content.stop(); });
}

}  // namespace sr::rooms
