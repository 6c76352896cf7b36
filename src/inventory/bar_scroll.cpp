// Scrolling the strip a page at a time with the bar's arrows.
#include "engine/stage.h"
#include "inventory/bar_layout.h"
#include "inventory/bar_steps.h"
#include "inventory/inventory.h"

namespace sr::inventory {

namespace {

View* stripOf(View& pannals) { return pannals.expectChild("content"); }

// Locks input, clears the selection and moves the strip by `dy`; `endFun` when it arrives.
void scrollBy(Bar& bar, View& pannals, View& content, double dy) {
  bar.lock().DisabledFunc();
  panMdFun(bar);
  pannals.stage().tweens().to(content, Prop::Y, content.y + dy, kScrollSeconds,
                              [&bar, ref = pannals.ref()] {
                                if (View* p = ref.get()) endFun(bar, *p);
                              });
}

}  // namespace

void arr_Fun(Bar& bar, View& pannals) {
  View* content = stripOf(pannals);
  if (!content) return;
  const double y = content->y;
  if (y > kLastPageY) {
    if (View* v = pannals.expectChild("Up_Arr"))
      v->on(TouchKind::Press, [&bar](View& arrow) { udown_fun(bar, *arrow.parent()); });
  }
  if (y <= 0) {
    if (View* v = pannals.expectChild("Down_Arr"))
      v->on(TouchKind::Tap, [&bar](View& arrow) { ddown_fun(bar, *arrow.parent()); });
  }
}

void udown_fun(Bar& bar, View& pannals) {
  View* content = stripOf(pannals);
  if (content && content->y > kLastPageY) scrollBy(bar, pannals, *content, -kPageStep);
}

void ddown_fun(Bar& bar, View& pannals) {
  View* content = stripOf(pannals);
  if (content && content->y < 0) scrollBy(bar, pannals, *content, kPageStep);
}

void endFun(Bar& bar, View& pannals) {
  bar.lock().EnabledFunc();
  arr_Fun(bar, pannals);
}

}  // namespace sr::inventory
