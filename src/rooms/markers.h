#pragma once
// The finishing cue, shared by the exit door's content and its room twin.
#include "platform/view.h"

namespace sr::rooms {

// Ends the game: stop, input released, play ended, the final screen.
void finishGame(View& v);

}  // namespace sr::rooms
