// Use spots: the selected item used on a place of the close-up, in its three forms, with the
// rule for shared items and the effects at use time.
#include "engine/stage.h"
#include "inventory/inventory.h"
#include "rooms/blocks.h"
#include "rooms/hotspot_manager.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

// Index 0 means no record was given, so the item's own hit record stands in. In room 7, item 21
// records open(10), while item 14 falls back to hit(14).
Rec recordOf(const UseSpot& b) { return b.record.index > 0 ? b.record : hit(b.item); }

namespace {

constexpr double kFadeSeconds = 0.3;

bool shared(const UseSpot& b) { return !b.sharedWith.empty(); }

// Does nothing when the content has no manager; otherwise a hotspot is retired before another is
// added.
void applyEffect(View& content, const UseEffect& e) {
  Manager* m = managerOf(content);
  if (!m) return;
  if (e.retire > 0) m->arrSpliceFun(e.retire);
  if (e.add > 0) m->addObjFun(e.add);
}

// The end of the overlay's fade: the use goes on by its form.
void fadeFun2(View& content, const UseSpot& b, int start, Context& ctx) {
  // The instant form unlocks input here because it may have no release frame, as with item 13 in
  // room 7. The other forms stay locked and play on to their release frame.
  if (b.form == UseForm::Instant) {
    ctx.unlockInput();
    if (b.playOn) {
      content.gotoAndPlay(start);
    } else {
      content.gotoAndStop(start);
    }
    return;
  }
  content.gotoAndPlay(start);
}

// The tap on a use spot (`mc1`, `mc2`, `mc3`).
void mc1_fun1(View& spot, const UseSpot& b, int start, Context& ctx) {
  View& content = contentOf(spot);
  // With another item selected the handler stays attached, so the player can try again.
  if (!ctx.selected(b.item)) return;
  spot.off(TouchKind::Tap);
  MyVar& s = ctx.state();
  // Recorded at the tap, not when the animation ends, so a content created afresh midway goes to
  // its done frame instead of offering the use again.
  setDone(s, recordOf(b));
  View* itemIcon = ctx.icon(b.item);
  if (shared(b) || b.hideIcon) {
    itemIcon->alpha = 0;
  } else {
    itemIcon->gotoAndStop(1);
  }
  // A shared item is given up only on its last use. Item 21 in room 7 needs open(10), just set,
  // together with open(7) and hit(21); until then its icon is only made transparent.
  if (!shared(b) || (isDone(s, recordOf(b)) && allDone(s, b.sharedWith))) {
    inventory::coomonremo(ctx.bar());
  }
  ctx.lockInput();
  applyEffect(content, b.effect);
  View* overlay = b.overlay.empty() ? nullptr : content.child(b.overlay);
  if (b.form == UseForm::Unfaded || !overlay) {
    fadeFun2(content, b, start, ctx);
    return;
  }
  // The content may be gone before the fade ends, so the callback holds a ViewRef and checks it
  // instead of keeping a plain reference.
  ViewRef self = content.ref();
  content.stage().tweens().to(*overlay, Prop::Alpha, 1, kFadeSeconds, [self, b, start, &ctx] {
    if (View* c = self.get()) fadeFun2(*c, b, start, ctx);
  });
}

}  // namespace

void planBlock(Plan& plan, const UseSpot& b, Context& ctx) {
  plan.role(b.child, {Role::Target, std::string(b.child) + ": item " + std::to_string(b.item)});
  if (!b.overlay.empty() && b.form != UseForm::Unfaded) {
    plan.role(b.overlay, {Role::Overlay, std::string(b.overlay)});
  }
  int start = plan.frame(b.start);
  int done = plan.given(b.done) ? plan.frame(b.done) : 0;
  plan.onFrame(b.frame, [b, start, done, &ctx](View& content) {
    content.stop();
    // A finished use skips ahead, which also chains stages. In room 7's hotspot 5, a done item 40
    // leads from frame 1 to "a2", frame 16, whose own cue checks item 16 and may go on to 33.
    if (isDone(ctx.state(), recordOf(b))) {
      if (done > 0) content.gotoAndStop(done);
      return;
    }
    if (View* overlay = b.overlay.empty() ? nullptr : content.child(b.overlay)) {
      // Hidden at rest, so that the tween to alpha 1 has something to fade in.
      overlay->alpha = 0;
    }
    if (View* spot = content.child(b.child)) {
      spot->on(TouchKind::Tap, [b, start, &ctx](View& tapped) { mc1_fun1(tapped, b, start, ctx); });
    }
  });
  if (b.release > 0) {
    plan.onFrame(b.release, [b, &ctx](View&) {
      // Undoes the transparency set at the tap, so a shared item still held shows again once the
      // animation is over.
      if (shared(b)) {
        if (View* i = ctx.icon(b.item)) i->alpha = 1;
      }
      ctx.unlockInput();
    });
  }
  if (b.result > 0) plan.onFrame(b.result, [](View& content) { content.stop(); });
}

}  // namespace sr::rooms
