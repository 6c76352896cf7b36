// Taking an item into the bar: the insert at slot 0 and the flight from the spot to the bar.
#include "content/names.h"
#include "content/texts.h"
#include "engine/stage.h"
#include "inventory/bar_layout.h"
#include "inventory/bar_steps.h"
#include "inventory/bar_views.h"
#include "inventory/inventory.h"
#include "state/state_list.h"

namespace sr::inventory {

namespace {

// The line a screen reader says for a take: the item's name.
void announceTaken(Bar& bar, int id) {
  bar.platform().announcer.announce(
      content::texts().format("announce.taken", {{"name", content::itemName(id)}}));
}

// The flying item shows item `id` where the spot was touched: the middle of the spot's
// touch area (its origin if it has none).
void launchFrom(View& flyer, View& spot, int id) {
  double px = 0, py = 0;
  if (spot.art() && spot.art()->hit) {
    auto shapes = spot.art()->hit(spot);
    if (!shapes.empty()) {
      px = shapes.front().x + shapes.front().w / 2;
      py = shapes.front().y + shapes.front().h / 2;
    }
  }
  spot.localToGlobal(px, py);
  if (flyer.parent()) flyer.parent()->globalToLocal(px, py);
  flyer.x = px;
  flyer.y = py;
  flyer.gotoAndStop(id);
}

}  // namespace

void subtakeInv(Bar& bar, View& spot, int id) {
  spot.visible = false;
  bar.lock().DisabledFunc();
  bar.sound().playSound("object");
  announceTaken(bar, id);
  StoreList& held = bar.state().array;
  // An item is held once: taking one already held moves it to slot 0.
  eraseValue(held, id);
  held.insert(held.begin(), ListElement{static_cast<long long>(id)});
  panMdFun(bar);
  funloop(bar);
  View* flyer = flyingItem(bar);
  if (flyer) launchFrom(*flyer, spot, id);
  if (View* icon = itemIcon(bar, id)) icon->x = kWaitingX;
  bar.lock().DisabledFunc();
  if (View* content = strip(bar)) {
    bar.view().stage().tweens().to(*content, Prop::Y, 0, kBackToFirstPageSeconds);
  }
  EventremovFun(bar);
}

void EventremovFun(Bar& bar) {
  View* flyer = flyingItem(bar);
  if (!flyer) {
    forloop2(bar);  // nothing to fly: the take ends at once
    return;
  }
  Tweens& tweens = bar.view().stage().tweens();
  tweens.to(*flyer, Prop::X, kSlotX, kFlightSeconds);
  // The landing acts only while the flying item lives.
  tweens.to(*flyer, Prop::Y, slotY(0), kFlightSeconds, [&bar, ref = flyer->ref()] {
    if (View* v = ref.get()) zoomfun1(bar, *v);
  });
}

void zoomfun1(Bar& bar, View& flyer) {
  bar.lock().EnabledFunc();
  forloop2(bar);
  flyer.x = kParkedX;
  BtextFun(bar);
}

void forloop2(Bar& bar) {
  if (View* flyer = flyingItem(bar)) {
    flyer->scaleX = flyer->scaleY = 1;
    flyer->x = kParkedX;
  }
  BtextFun(bar);
  funloop(bar);
  bar.lock().EnabledFunc();
}

void subtakeInv1(Bar& bar, View& spot, int id) {
  spot.visible = false;
  bar.lock().DisabledFunc();
  bar.sound().playSound("object");
  announceTaken(bar, id);
  panMdFun(bar);
  View* flyer = flyingItem(bar);
  if (!flyer) {
    forloop2(bar);
    return;
  }
  launchFrom(*flyer, spot, id);
  Tweens& tweens = bar.view().stage().tweens();
  tweens.to(*flyer, Prop::ScaleX, kPieceScale, kFlightSeconds);
  tweens.to(*flyer, Prop::ScaleY, kPieceScale, kFlightSeconds);
  tweens.to(*flyer, Prop::X, kPieceX, kFlightSeconds);
  tweens.to(*flyer, Prop::Y, kPieceY, kFlightSeconds, [&bar, ref = flyer->ref()] {
    if (ref) forloop2(bar);
  });
}

}  // namespace sr::inventory
