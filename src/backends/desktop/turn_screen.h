#pragma once
// What a window taller than wide shows in place of the stage: the web page's "turn your
// device" picture over its background, with a line asking for a wider window.
#include <string_view>

#include "engine/canvas.h"

namespace sr::desktop {

inline constexpr const char* kTurnPicture = "page/turn-your-device.svg";

// Draws it over a window of width x height points, at `pixelsPerPoint` pixels a point, with
// `line` (the request in the game's language) below the picture.
void drawTurnScreen(Canvas& c, double width, double height, double pixelsPerPoint,
                    std::string_view line);

}  // namespace sr::desktop
