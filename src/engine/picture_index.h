#pragma once
// The pictures' view boxes and touch areas as one JSON text, for a target that has the art's
// index but not its files: {"items/07-brass-key.svg": [x, y, w, h], ...}, where a picture with
// a `hit` element adds its kind and numbers: 0 (rect) x y w h, 1 (ellipse) x y w h, or
// 2 (polygon) x1 y1 x2 y2 ... Numbers are whole thousandths of a view-box unit.
#include <string>
#include <string_view>

#include "engine/pictures.h"

namespace sr {

std::string pictureIndex(const Pictures& pictures);

// The pictures an index names. An entry that does not read as a picture is named in the debug
// log and left out; a text that is not an index gives an empty set (and a log line).
Pictures readPictureIndex(std::string_view text);

}  // namespace sr
