#pragma once
// Room twins: views of the room picture that mirror what was done inside a zoom view.
#include <string>

#include "engine/symbol.h"
#include "rooms/context.h"
#include "rooms/tables.h"

namespace sr::rooms {

// The frames of a twin of that form (chained: with `stages` mirrored records).
int twinFrames(content::TwinForm form, std::size_t stages);

// Registers the twin's symbol `symbol` (and those of its children, "<symbol>.<child>") and
// returns its placement in the room picture.
Placement registerTwin(Library& library, const std::string& symbol, const content::Twin& twin,
                       Context& ctx);

// Has a twin read the state again, as when its room is shown; any other view is left as it is.
// The room does it when a zoom view closes, so the room picture shows at once what was done
// inside it.
void refreshTwin(View& view);

// Whether a view is a room twin.
bool isTwin(const View& view);

}  // namespace sr::rooms
