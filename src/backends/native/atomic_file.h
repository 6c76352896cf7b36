#pragma once
// Whole-file replacement that never leaves a half-written file behind, safe with several
// writers on one folder.
#include <string>
#include <string_view>

namespace sr {

// Writes `bytes` to a temporary file of its own beside `path` ("<name>.tmp-XXXXXX", created
// new with O_EXCL and never through a link), flushes it to the device, renames it over `path`
// and flushes the folder, so a reader finds either the old content or the new, never a mix,
// and two writers never write into one file. A `path` that is a link is replaced as its target
// would be: the new file goes where the link points and the link stays. On failure the old
// file is untouched, no temporary file is left, the reason goes to the debug log and false is
// returned.
bool replaceFileAtomically(const std::string& path, std::string_view bytes);

// Whether `entry` is a name replaceFileAtomically() gives the temporary files of `name`
// (or the single "<name>.tmp" that earlier versions used).
bool isTemporaryOf(std::string_view entry, std::string_view name);

}  // namespace sr
