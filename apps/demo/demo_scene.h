#pragma once
// The engine's demo scene, used by the runner and the web smoke test until the game exists.
//
// Root symbol "demo" (one frame) holds:
//   `title`   a text,
//   `lamp`    2 frames: 1 off (grey), 2 on (yellow); stopped,
//   `button`  a 200 x 80 button centred at (400, 300); a tap toggles `lamp` between its
//             frames, counts in `counter`'s text and slides `slider` to the other side
//             with a 0.5 s tween,
//   `counter` a text "taps: N",
//   `slider`  a small square that a tween moves between x 100 and x 640.
#include "engine/art.h"
#include "engine/symbol.h"

namespace sr {

void buildDemoScene(Library& library, ArtRegistry& art);

}  // namespace sr
