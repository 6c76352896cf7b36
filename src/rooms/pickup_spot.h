#pragma once
// Pickup spots: an item lying in place, taken into the bar by a press.
#include "engine/view.h"
#include "rooms/context.h"
#include "rooms/tables.h"

namespace sr::rooms {

// Marks a pickup spot with the item it holds (3 for a piece of the counted item).
struct PickupTag final : Behaviour {
  explicit PickupTag(int id) : item(id) {}
  int item;
};

// Sets up a spot when it is created: hidden if its item was taken, else waiting for a press.
void setUpPickup(View& spot, const content::PickupSpot& b, Context& ctx);
void setUpPiece(View& spot, const content::PiecePickup& b, Context& ctx);

}  // namespace sr::rooms
