// Taking an item into the bar: the insert at slot 0 and the flight from the spot to the bar.
#include "content/names.h"
#include "inventory/bar_layout.h"
#include "inventory/bar_steps.h"
#include "inventory/bar_views.h"
#include "inventory/inventory.h"
#include "platform/stage.h"
#include "state/state_list.h"

namespace sr::inventory {

namespace {

// The line a screen reader says for a take: the item's name.
void announceTaken(shell::Ads& shell, int id) {
  shell.platform().announcer.announce(std::string(content::itemName(id)) + " taken");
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

void subtakeInv(shell::Ads& shell, View& spot, int id) {
  spot.visible = false;
  shell.lock().DisabledFunc();
  shell.sound().playSound("object");
  announceTaken(shell, id);
  StoreList& held = shell.state().array;
  // An item is held once: taking one already held moves it to slot 0.
  eraseValue(held, id);
  held.insert(held.begin(), ListElement{static_cast<long long>(id)});
  panMdFun(shell);
  funloop(shell);
  View* flyer = flyingItem(shell);
  if (flyer) launchFrom(*flyer, spot, id);
  if (View* icon = itemIcon(shell, id)) icon->x = kWaitingX;
  shell.lock().DisabledFunc();
  if (View* content = strip(shell)) {
    shell.view().stage().tweens().to(*content, Prop::Y, 0, kBackToFirstPageSeconds);
  }
  EventremovFun(shell);
}

void EventremovFun(shell::Ads& shell) {
  View* flyer = flyingItem(shell);
  if (!flyer) {
    forloop2(shell);  // nothing to fly: the take ends at once
    return;
  }
  Tweens& tweens = shell.view().stage().tweens();
  tweens.to(*flyer, Prop::X, kSlotX, kFlightSeconds);
  // The landing reaches the shell through the flying item, never through a captured shell.
  tweens.to(*flyer, Prop::Y, slotY(0), kFlightSeconds, [ref = flyer->ref()] {
    if (View* v = ref.get()) zoomfun1(shell::shellOf(*v), *v);
  });
}

void zoomfun1(shell::Ads& shell, View& flyer) {
  shell.lock().EnabledFunc();
  forloop2(shell);
  flyer.x = kParkedX;
  BtextFun(shell);
}

void forloop2(shell::Ads& shell) {
  if (View* flyer = flyingItem(shell)) {
    flyer->scaleX = flyer->scaleY = 1;
    flyer->x = kParkedX;
  }
  BtextFun(shell);
  funloop(shell);
  shell.lock().EnabledFunc();
}

void subtakeInv1(shell::Ads& shell, View& spot, int id) {
  spot.visible = false;
  shell.lock().DisabledFunc();
  shell.sound().playSound("object");
  announceTaken(shell, id);
  panMdFun(shell);
  View* flyer = flyingItem(shell);
  if (!flyer) {
    forloop2(shell);
    return;
  }
  launchFrom(*flyer, spot, id);
  Tweens& tweens = shell.view().stage().tweens();
  tweens.to(*flyer, Prop::ScaleX, kPieceScale, kFlightSeconds);
  tweens.to(*flyer, Prop::ScaleY, kPieceScale, kFlightSeconds);
  tweens.to(*flyer, Prop::X, kPieceX, kFlightSeconds);
  tweens.to(*flyer, Prop::Y, kPieceY, kFlightSeconds, [ref = flyer->ref()] {
    if (View* v = ref.get()) forloop2(shell::shellOf(*v));
  });
}

}  // namespace sr::inventory
