#pragma once
// The room around a close-up. A zoom view's picture holds the room's backdrop seen close; the
// furniture beside the place is drawn here from the room's own twin views, as the room shows
// them now (opened, lit, emptied), through the zoom view's sight, so the close-up and the room
// cannot disagree about them. Then the close-up's shade and frame go over the whole.
#include "engine/canvas.h"
#include "engine/view.h"

namespace sr::art {

// Draws the room around `content`, a zoom content on the frame it shows, in its coordinates;
// a frame whose picture shows no room (a lock seen alone) gets nothing.
void drawSurroundings(Canvas& canvas, const View& content);

}  // namespace sr::art
