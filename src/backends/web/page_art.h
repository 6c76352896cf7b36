#pragma once
// The pictures of the art pack that the page fetched before the engine started (web/pictures.js).
#include "engine/pictures.h"

namespace sr::web {

// The pack's picture index; empty (with a log line) when the page has none.
Pictures pageArt();

}  // namespace sr::web
