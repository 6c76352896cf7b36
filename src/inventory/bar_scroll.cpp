// Scrolling the strip a page at a time with the bar's arrows.
#include "inventory/bar_layout.h"
#include "inventory/bar_steps.h"
#include "inventory/inventory.h"
#include "platform/stage.h"

namespace sr::inventory {

namespace {

View& stripOf(View& bar) { return *bar.child("content"); }

// Locks input, clears the selection and moves the strip by `dy`; `endFun` when it arrives.
void scrollBy(View& bar, double dy) {
  shell::Ads& shell = shell::shellOf(bar);
  shell.lock().DisabledFunc();
  panMdFun(shell);
  View& content = stripOf(bar);
  bar.stage().tweens().to(content, Prop::Y, content.y + dy, kScrollSeconds, [ref = bar.ref()] {
    if (View* b = ref.get()) endFun(*b);
  });
}

}  // namespace

void arr_Fun(View& bar) {
  const double y = stripOf(bar).y;
  if (y > kLastPageY) {
    bar.child("Up_Arr")->on(TouchKind::Press, [](View& arrow) { udown_fun(*arrow.parent()); });
  }
  if (y <= 0) {
    bar.child("Down_Arr")->on(TouchKind::Tap, [](View& arrow) { ddown_fun(*arrow.parent()); });
  }
}

void udown_fun(View& bar) {
  if (stripOf(bar).y > kLastPageY) scrollBy(bar, -kPageStep);
}

void ddown_fun(View& bar) {
  if (stripOf(bar).y < 0) scrollBy(bar, kPageStep);
}

void endFun(View& bar) {
  shell::shellOf(bar).lock().EnabledFunc();
  arr_Fun(bar);
}

}  // namespace sr::inventory
