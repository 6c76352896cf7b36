#pragma once
// The inventory bar's operations, callable from every view of the game (get the shell with
// `shellOf(view)`). Each acts on the shell's bar at once; a take's flight ends later, on the
// scheduler, and holds the input lock until it does.
//
// The bar `pannals` holds the strip `content` with the item icons `md1`..`md61` (frame 2 is
// the selected look) and the slot markers `nn0`..; the flying item is the shell's `called`.
#include "platform/view.h"
#include "shell/ads.h"

namespace sr::inventory {

// The counted item, collected in pieces; its icon shows the count in its text `gtxt`.
inline constexpr int kCountedItem = 3;

// The icon `md<id>`, or null while the bar is not on screen.
View* itemIcon(shell::Ads& shell, int id);
// Item `id` is the selected item: its icon shows frame 2.
bool isSelected(shell::Ads& shell, int id);

// Takes item `id` into slot 0, hiding `spot`; the item flies from the spot into the bar.
void subtakeInv(shell::Ads& shell, View& spot, int id);
// A further piece of an item already held: hides `spot` and shows the piece flying; the
// count on the icon is refreshed when the flight ends (raise `BlackCount` first).
void subtakeInv1(shell::Ads& shell, View& spot, int id);
// Consumes the selected item (the icon tapped last): it leaves the bar, the rest close up,
// no selection remains. Call only after checking that the needed item is selected.
void coomonremo(shell::Ads& shell);
// Removes item `id` wherever it stands and clears the selection; run `loopFun` next.
void PanelSpliceFun(shell::Ads& shell, int id);
// Removes item `id` and nothing else; run `subtakeInv` next.
void PanelSpliceFun1(shell::Ads& shell, int id);
// Lays the held icons out on their slots.
void funloop(shell::Ads& shell);
// Lays out, then gives the held slots' markers their normal look.
void loopFun(shell::Ads& shell);
// Refreshes the counted item's icon and count from `BlackCount`; at 0 or less the item
// leaves the bar.
void BtextFun(shell::Ads& shell);
// Clears the selection.
void panMdFun(shell::Ads& shell);
// The end-of-game lock: stops the play clock, marks the game over, makes the icons inert.
void allremovedfuns(shell::Ads& shell);

}  // namespace sr::inventory
