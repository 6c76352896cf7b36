// Scrolling the strip a page at a time with the bar's arrows.
#include "inventory/bar_layout.h"
#include "inventory/bar_steps.h"
#include "inventory/inventory.h"
#include "platform/stage.h"

namespace sr::inventory {

namespace {

View& stripOf(View& pannals) { return *pannals.child("content"); }

// Locks input, clears the selection and moves the strip by `dy`; `endFun` when it arrives.
void scrollBy(Bar& bar, View& pannals, double dy) {
  bar.lock().DisabledFunc();
  panMdFun(bar);
  View& content = stripOf(pannals);
  pannals.stage().tweens().to(content, Prop::Y, content.y + dy, kScrollSeconds,
                              [&bar, ref = pannals.ref()] {
                                if (View* p = ref.get()) endFun(bar, *p);
                              });
}

}  // namespace

void arr_Fun(Bar& bar, View& pannals) {
  const double y = stripOf(pannals).y;
  if (y > kLastPageY) {
    pannals.child("Up_Arr")->on(TouchKind::Press,
                                [&bar](View& arrow) { udown_fun(bar, *arrow.parent()); });
  }
  if (y <= 0) {
    pannals.child("Down_Arr")->on(TouchKind::Tap, [&bar](View& arrow) {
      ddown_fun(bar, *arrow.parent());
    });
  }
}

void udown_fun(Bar& bar, View& pannals) {
  if (stripOf(pannals).y > kLastPageY) scrollBy(bar, pannals, -kPageStep);
}

void ddown_fun(Bar& bar, View& pannals) {
  if (stripOf(pannals).y < 0) scrollBy(bar, pannals, kPageStep);
}

void endFun(Bar& bar, View& pannals) {
  bar.lock().EnabledFunc();
  arr_Fun(bar, pannals);
}

}  // namespace sr::inventory
