#pragma once
// Whether a taken item has been used up (it left the bar for good), from the tables: at the
// last of its use spots, opened in the panel to release another, or taken by a dial lock.
#include "state/my_var.h"

namespace sr::rooms {

bool usedUp(const MyVar& state, int item);

}  // namespace sr::rooms
