#pragma once
// The finishing cue, shared by the exit door's content and its room twin.
#include "engine/view.h"
#include "rooms/context.h"

namespace sr::rooms {

// Ends the game: stop, input released, play ended, the final screen.
void finishGame(View& v, Context& ctx);

}  // namespace sr::rooms
