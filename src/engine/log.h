#pragma once
// The debug log: diagnostic trace lines for developers, never shown to the player.
#include <string>
#include <string_view>

#include "engine/shared_fn.h"

namespace sr {

// Writes one line to the debug log (standard error unless a sink is set).
void debugLog(std::string_view line);
// Replaces where debug lines go (tests capture them); an empty function restores stderr.
void setDebugLogSink(SharedFn<void(std::string_view)> sink);

}  // namespace sr
