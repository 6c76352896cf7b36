#pragma once
// The pictures of an art folder on disk, for the targets that read the files themselves.
#include <filesystem>

#include "engine/pictures.h"

namespace sr {

// Reads every .svg file under `folder`. A file that cannot be read is named in the debug log
// and left out; a missing folder gives an empty set (and a log line).
Pictures loadPictures(const std::filesystem::path& folder);

}  // namespace sr
