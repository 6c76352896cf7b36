/*
 * Picks the planBlock overload for the kind a block holds; the planner captures ctx by reference,
 * so ctx must outlive it.
 */
#include "rooms/blocks.h"

#include <variant>

namespace sr::rooms {

using namespace content;

content::BlockPlanner blockPlanner(Context& ctx) {
  return [&ctx](Plan& plan, const Block& block) {
    std::visit([&plan, &ctx](const auto& b) { planBlock(plan, b, ctx); }, block);
  };
}

Shared<const Plan> prepareContent(ZoomContent content, Context& ctx) {
  return prepare(std::move(content), blockPlanner(ctx));
}

}  // namespace sr::rooms
