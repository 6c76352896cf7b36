#pragma once
// The bar's operations that only the bar itself runs: the later stages of a take, the icons'
// touch, and the scrolling of the strip.
#include "platform/view.h"
#include "shell/ads.h"

namespace sr::inventory {

// A take's flight into slot 0, and what runs when it lands (`zoomfun1` with the flying item).
void EventremovFun(shell::Ads& shell);
void zoomfun1(shell::Ads& shell, View& flyer);
// The end of every flight: the flying item at rest, the bar laid out, input free.
void forloop2(shell::Ads& shell);

// Gives every icon its id and its touch-down handler.
void inventrys(shell::Ads& shell);
// The icon touch-down handler: selects or deselects, and opens the inspection panel.
void pannalscontentclicks(View& icon);

// Scrolling, on the bar view `pannals`.
void arr_Fun(View& bar);
void udown_fun(View& bar);
void ddown_fun(View& bar);
void endFun(View& bar);

}  // namespace sr::inventory
