#pragma once
// The behaviour of each block kind of the content format: a block's plan adds its cue actions,
// child set-ups and child roles to the plan of the content it is in.
#include "content/plan.h"
#include "rooms/context.h"
#include "rooms/tables.h"

namespace sr::rooms {

// One per family (pickup_spot.cpp, use_spot.cpp, openable.cpp, stages.cpp, counted_item.cpp,
// dial_lock.cpp, markers.cpp).
void planBlock(content::Plan& plan, const content::PickupSpot& b, Context& ctx);
void planBlock(content::Plan& plan, const content::PiecePickup& b, Context& ctx);
void planBlock(content::Plan& plan, const content::UseSpot& b, Context& ctx);
void planBlock(content::Plan& plan, const content::Openable& b, Context& ctx);
void planBlock(content::Plan& plan, const content::TapStage& b, Context& ctx);
void planBlock(content::Plan& plan, const content::FrameCue& b, Context& ctx);
void planBlock(content::Plan& plan, const content::Holder& b, Context& ctx);
void planBlock(content::Plan& plan, const content::DialLock& b, Context& ctx);
void planBlock(content::Plan& plan, const content::SeenMarker& b, Context& ctx);
void planBlock(content::Plan& plan, const content::Finish& b, Context& ctx);

// The planner of every block kind, the one the builder is given for any content of the game:
// the blocks' handlers reach the game through `ctx`.
content::BlockPlanner blockPlanner(Context& ctx);

// Plans a content with the rooms' blocks.
Shared<const content::Plan> prepareContent(content::ZoomContent content, Context& ctx);

}  // namespace sr::rooms
