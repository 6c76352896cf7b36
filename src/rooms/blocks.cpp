#include "rooms/blocks.h"

#include <variant>

namespace sr::rooms {

void planAnyBlock(Plan& plan, const Block& block) {
  std::visit([&plan](const auto& b) { planBlock(plan, b); }, block);
}

std::shared_ptr<const Plan> prepareContent(ZoomContent content) {
  return prepare(std::move(content), planAnyBlock);
}

}  // namespace sr::rooms
