#pragma once
// Hands one recorded frame to the page's Canvas2D replayer: a single call per frame with a
// view of the command buffer in the wasm heap and the frame's strings.
#include "engine/canvas.h"

namespace sr::web {

void present(const Canvas& canvas);

}  // namespace sr::web
