#pragma once
// The item close-ups of the inspection panel as tables of the content format (closeups.cpp),
// in panel order. The panel gives each its symbol and registers it.
#include <span>

#include "content/table.h"

namespace sr::content {

// The close-up of an inspected item.
struct Closeup {
  int item = 0;
  const ZoomData* zoom = nullptr;
};

// The twenty close-ups, in panel order.
std::span<const Closeup> closeupTables();

}  // namespace sr::content
