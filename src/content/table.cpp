// Turns the constant tables into the content format's types.
#include "content/table.h"

#include <string>

namespace sr::content {

ZoomContent fromData(const ZoomData* z) {
  if (!z) return {};
  ZoomContent c{.frames = z->frames, .blocks = {z->blocks.begin(), z->blocks.end()}};
  for (const LabelData& l : z->labels) c.labels[std::string(l.name)] = l.frame;
  for (const PlacementData& p : z->children) c.children.push_back(fromData(p));
  return c;
}

}  // namespace sr::content
