#pragma once
// The bar's operations that only the bar itself runs: the later stages of a take, the icons'
// touch, and the scrolling of the strip.
#include "engine/view.h"
#include "inventory/bar.h"

namespace sr::inventory {

// A take's flight into slot 0, and what runs when it lands (`zoomfun1` with the flying item).
void EventremovFun(Bar& bar);
void zoomfun1(Bar& bar, View& flyer);
// The end of every flight: the flying item at rest, the bar laid out, input free.
void forloop2(Bar& bar);

// Gives every icon its id and its touch-down handler.
void inventrys(Bar& bar);
// The icon touch-down handler: selects or deselects, and opens the inspection panel.
void pannalscontentclicks(Bar& bar, View& icon);

// Scrolling, on the bar view `pannals`.
void arr_Fun(Bar& bar, View& pannals);
void udown_fun(Bar& bar, View& pannals);
void ddown_fun(Bar& bar, View& pannals);
// A scroll of the strip has arrived: input unlocked, the arrows armed again (the room manager
// has an endFun of its own, which closes a zoom view).
void endFun(Bar& bar, View& pannals);

}  // namespace sr::inventory
