// The holder of the counted item (item 3): its three pieces are laid on places 7, 8 and 9.
#include <array>

#include "inventory/inventory.h"
#include "platform/stage.h"
#include "rooms/blocks.h"
#include "rooms/records.h"

namespace sr::rooms {

namespace {

constexpr std::array<int, 3> kPlaces{7, 8, 9};
constexpr int kLastPlace = 9;
constexpr double kFadeSeconds = 0.3;

std::string placeName(int p) { return "s" + std::to_string(p); }

// Lays the next piece: the first empty place, in the order 7, 8, 9.
void layPiece(View& content, int closing) {
  if (!selected(content, 3)) return;
  MyVar& s = stateOf(content);
  int p = 0;
  for (int place : kPlaces) {
    if (!isDone(s, black(place))) {
      p = place;
      break;
    }
  }
  if (p == 0) return;
  icon(content, 3)->gotoAndStop(1);
  setDone(s, black(p));
  s.BlackCount -= 1;
  shell::Ads& shell = shell::shellOf(content);
  inventory::BtextFun(shell);
  inventory::loopFun(shell);
  lockInput(content);
  View* piece = content.child(placeName(p));
  ViewRef self = content.ref();
  auto faded = [self, closing] {
    View* c = self.get();
    if (!c) return;
    unlockInput(*c);
    if (isDone(stateOf(*c), black(kLastPlace))) c->gotoAndPlay(closing);
  };
  if (!piece) {
    faded();
    return;
  }
  content.stage().tweens().to(*piece, Prop::Alpha, 1, kFadeSeconds, faded);
}

}  // namespace

void planBlock(Plan& plan, const Holder& b) {
  plan.role(b.child, {Role::Target, b.child + ": lay a piece of item 3"});
  for (int p : kPlaces) plan.role(placeName(p), {Role::Place, "place " + std::to_string(p)});
  int closing = plan.frame(b.closing);
  int done = plan.frame(b.done);
  plan.onFrame(1, [b, closing, done](View& content) {
    content.stop();
    MyVar& s = stateOf(content);
    if (isDone(s, black(kLastPlace))) {
      content.gotoAndStop(done);
      return;
    }
    for (int p : kPlaces) {
      if (View* piece = content.child(placeName(p))) piece->alpha = isDone(s, black(p)) ? 1 : 0;
    }
    if (View* spot = content.child(b.child)) {
      spot->on(TouchKind::Tap, [closing](View& tapped) { layPiece(contentOf(tapped), closing); });
    }
  });
  plan.onFrame(closing, [](View& content) { lockInput(content); });
  if (b.release > 0) plan.onFrame(b.release, [](View& content) { unlockInput(content); });
  plan.onFrame(done, [](View& content) { content.stop(); });
}

}  // namespace sr::rooms
