#pragma once
// The walkthrough's step table: one line per step of the walkthrough page, in its order, read
// off the whole game played by tests/scripts/walkthrough.play. A line is two digits (the room,
// 1 to 7 or 0 before any, and the open close-up's hotspot, 0 for none: where the player stands
// before the step), then tokens for what the step leaves done (`o` item taken, `h` item used,
// `p` openable opened, `b` place of the counted item, `z` lock solved, each with its number)
// and, on a line that leaves something done, the held items its steps need (`+` item id).
#include <string_view>

namespace sr::content {

extern const std::string_view kWalkthroughSteps;

}  // namespace sr::content
