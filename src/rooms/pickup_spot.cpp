/*
 * Turns a placed view into something that can be taken by a press. `planBlock` hooks the setup to
 * the child's creation, and the setup either hides a spot whose record is done or arms the press.
 * The press writes the record, hands the item to the bar, disarms the spot and may retire its
 * hotspot. As the record is what the setup reads, a taken item stays hidden when its view is
 * created again.
 */
#include "rooms/pickup_spot.h"

#include "inventory/inventory.h"
#include "inventory/panel.h"
#include "rooms/blocks.h"
#include "rooms/hotspot_manager.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

namespace {

// Does nothing when k is 0 or when the spot has no manager above it, as in an item close-up.
void retire(View& spot, int k) {
  if (Manager* m = managerOf(spot); m && k > 0) m->arrSpliceFun(k);
}

// The press on a pickup spot (`pt1` or `pt2`).
void pt1_fun_2(View& spot, const PickupSpot& b, Context& ctx) {
  MyVar& s = ctx.state();
  // Refused before anything is written, so the spot stays armed for a later press.
  if (b.guarded && s.array.size() > static_cast<std::size_t>(MyVar::INVCount)) return;
  setDone(s, obj(b.item));
  inventory::Bar& bar = ctx.bar();
  if (b.inspected > 0) inventory::PanelSpliceFun1(bar, b.inspected);
  inventory::subtakeInv(bar, spot, b.item);
  // The item's own record is already done here, so `retireIf` may name it. An empty `retireIf`
  // retires at once: taking item 24 in room 4 removes hotspot 4.
  if (b.retires > 0 && allDone(s, b.retireIf)) retire(spot, b.retires);
  spot.off(TouchKind::Press);
  if (b.inspected > 0) {
    if (View* panel = inventory::inspectionPanel(bar)) panel->gotoAndStop(1);
  }
}

// The press on a piece of the counted item.
void piece_fun_2(View& spot, const PiecePickup& b, Context& ctx) {
  MyVar& s = ctx.state();
  setDone(s, black(b.place));
  inventory::Bar& bar = ctx.bar();
  // Read before the count goes up: from 0 the piece goes in through `subtakeInv`, from 1 or more
  // through `subtakeInv1`.
  bool first = s.BlackCount <= 0;
  s.BlackCount += 1;
  if (first) {
    inventory::subtakeInv(bar, spot, kCountedItem);
  } else {
    inventory::subtakeInv1(bar, spot, kCountedItem);
  }
  spot.off(TouchKind::Press);
  retire(spot, b.retires);
}

}  // namespace

void setUpPickup(View& spot, const PickupSpot& b, Context& ctx) {
  spot.setBehaviour(std::make_unique<PickupTag>(b.item));
  if (isDone(ctx.state(), obj(b.item))) {
    spot.visible = false;
    return;
  }
  spot.on(TouchKind::Press, [b, &ctx](View& v) { pt1_fun_2(v, b, ctx); });
}

void setUpPiece(View& spot, const PiecePickup& b, Context& ctx) {
  spot.setBehaviour(std::make_unique<PickupTag>(kCountedItem));
  // Pieces share one item id, so each is recorded by its place instead.
  if (isDone(ctx.state(), black(b.place))) {
    spot.visible = false;
    return;
  }
  spot.on(TouchKind::Press, [b, &ctx](View& v) { piece_fun_2(v, b, ctx); });
}

void planBlock(Plan& plan, const PickupSpot& b, Context& ctx) {
  plan.role(b.child, {Role::Pickup, "item " + std::to_string(b.item)});
  plan.onChild(b.child, [b, &ctx](View& spot) { setUpPickup(spot, b, ctx); });
}

void planBlock(Plan& plan, const PiecePickup& b, Context& ctx) {
  plan.role(b.child, {Role::Piece, "piece " + std::to_string(b.place) + " of item 3"});
  plan.onChild(b.child, [b, &ctx](View& spot) { setUpPiece(spot, b, ctx); });
}

}  // namespace sr::rooms
