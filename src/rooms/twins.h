#pragma once
// Room twins: views of the room picture that mirror what was done inside a zoom view.
#include <string>

#include "platform/symbol.h"
#include "rooms/tables.h"

namespace sr::rooms {

// The frames of a twin of that form (chained: with `stages` mirrored records).
int twinFrames(TwinForm form, std::size_t stages);

// Registers the twin's symbol `symbol` (and those of its children, "<symbol>.<child>") and
// returns its placement in the room picture.
Placement registerTwin(Library& library, const std::string& symbol, const Twin& twin);

}  // namespace sr::rooms
