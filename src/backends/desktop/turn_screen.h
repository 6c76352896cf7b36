#pragma once
// What a window taller than wide shows in place of the stage: the web page's "turn your
// device" picture over its background, with a line asking for a wider window.
#include "engine/canvas.h"

namespace sr::desktop {

inline constexpr const char* kTurnPicture = "page/turn-your-device.svg";

// Draws it over a window of width x height points, at `pixelsPerPoint` pixels a point.
void drawTurnScreen(Canvas& c, double width, double height, double pixelsPerPoint);

}  // namespace sr::desktop
