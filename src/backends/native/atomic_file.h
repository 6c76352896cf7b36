#pragma once
// Whole-file replacement that never leaves a half-written file behind.
#include <string>
#include <string_view>

namespace sr {

// Writes `bytes` to a file beside `path`, flushes it to the device and renames it over `path`,
// so a reader finds either the old content or the new, never a mix. On failure the old file is
// untouched, no temporary file is left, the reason goes to the debug log and false is returned.
bool replaceFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace sr
