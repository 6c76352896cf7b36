#pragma once
// The behaviour of each block kind of the content format: a block's plan adds its cue actions,
// child set-ups and child roles to the plan of the content it is in.
#include "content/plan.h"
#include "rooms/context.h"
#include "rooms/tables.h"

namespace sr::rooms {

// One per family (pickup_spot.cpp, use_spot.cpp, openable.cpp, stages.cpp, counted_item.cpp,
// dial_lock.cpp, markers.cpp).
void planBlock(Plan& plan, const PickupSpot& b, Context& ctx);
void planBlock(Plan& plan, const PiecePickup& b, Context& ctx);
void planBlock(Plan& plan, const UseSpot& b, Context& ctx);
void planBlock(Plan& plan, const Openable& b, Context& ctx);
void planBlock(Plan& plan, const TapStage& b, Context& ctx);
void planBlock(Plan& plan, const FrameCue& b, Context& ctx);
void planBlock(Plan& plan, const Holder& b, Context& ctx);
void planBlock(Plan& plan, const DialLock& b, Context& ctx);
void planBlock(Plan& plan, const SeenMarker& b, Context& ctx);
void planBlock(Plan& plan, const Finish& b, Context& ctx);

// The planner of every block kind, the one the builder is given for any content of the game:
// the blocks' handlers reach the game through `ctx`.
content::BlockPlanner blockPlanner(Context& ctx);

// Plans a content with the rooms' blocks.
Shared<const Plan> prepareContent(ZoomContent content, Context& ctx);

}  // namespace sr::rooms
