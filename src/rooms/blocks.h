#pragma once
// The behaviour of each block kind of the content format: a block's plan adds its cue actions,
// child set-ups and child roles to the plan of the content it is in.
#include "content/plan.h"
#include "rooms/tables.h"

namespace sr::rooms {

// One per family (pickup_spot.cpp, use_spot.cpp, openable.cpp, stages.cpp, counted_item.cpp,
// dial_lock.cpp, markers.cpp).
void planBlock(Plan& plan, const PickupSpot& b);
void planBlock(Plan& plan, const PiecePickup& b);
void planBlock(Plan& plan, const UseSpot& b);
void planBlock(Plan& plan, const Openable& b);
void planBlock(Plan& plan, const TapStage& b);
void planBlock(Plan& plan, const FrameCue& b);
void planBlock(Plan& plan, const Holder& b);
void planBlock(Plan& plan, const DialLock& b);
void planBlock(Plan& plan, const SeenMarker& b);
void planBlock(Plan& plan, const Finish& b);

// The planner of every block kind, the one the builder is given for any content of the game.
void planAnyBlock(Plan& plan, const Block& block);

// Plans a content with the rooms' blocks.
std::shared_ptr<const Plan> prepareContent(ZoomContent content);

}  // namespace sr::rooms
