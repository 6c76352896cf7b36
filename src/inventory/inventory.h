#pragma once
// The inventory bar's operations, callable from every area given the game's `Bar`. Each acts
// on the bar at once; a take's flight ends later, on the
// scheduler, and holds the input lock until it does.
//
// The bar `pannals` holds the strip `content` with the item icons `md1`..`md61` (frame 2 is
// the selected look) and the slot markers `nn0`..; the flying item is the shell's `called`.
#include "engine/view.h"
#include "inventory/bar.h"

namespace sr::inventory {

// The icon `md<id>`, or null while the bar is not on screen.
View* itemIcon(Bar& bar, int id);
// Item `id` is the selected item: its icon shows frame 2.
bool isSelected(Bar& bar, int id);

// Takes item `id` into slot 0, hiding `spot`; the item flies from the spot into the bar.
void subtakeInv(Bar& bar, View& spot, int id);
// A further piece of an item already held: hides `spot` and shows the piece flying; the
// count on the icon is refreshed when the flight ends (raise `BlackCount` first).
void subtakeInv1(Bar& bar, View& spot, int id);
// Consumes the selected item (the icon tapped last): it leaves the bar, the rest close up,
// no selection remains. Call only after checking that the needed item is selected.
void coomonremo(Bar& bar);
// Removes item `id` wherever it stands and clears the selection; run `loopFun` next.
void PanelSpliceFun(Bar& bar, int id);
// Removes item `id` and nothing else; run `subtakeInv` next.
void PanelSpliceFun1(Bar& bar, int id);
// Lays the held icons out on their slots.
void funloop(Bar& bar);
// Lays out, then gives the held slots' markers their normal look.
void loopFun(Bar& bar);
// Refreshes the counted item's icon and count from `BlackCount`; at 0 or less the item
// leaves the bar.
void BtextFun(Bar& bar);
// Clears the selection.
void panMdFun(Bar& bar);
// The end-of-game lock: stops the play clock, marks the game over, makes the icons inert.
void allremovedfuns(Bar& bar);

}  // namespace sr::inventory
