/*
 * Walks a folder tree and gathers what readPicture makes of each regular `.svg` file, logging and
 * skipping those that fail.
 */
#include "backends/native/picture_folder.h"

#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace sr {

Pictures loadPictures(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  Pictures out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    debugLog("art: no picture folder " + folder.string());
    return out;
  }
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    // Relative with forward slashes on every platform: `<folder>/a/b.svg` becomes `a/b.svg`.
    std::string file = it->path().lexically_relative(folder).generic_string();
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // An empty file sets the fail bit of `text`, not of `in`, so it goes on to readPicture as an
    // empty string.
    if (!in) {
      debugLog("art: cannot read " + (folder / file).string());
    } else if (auto p = readPicture(text.str(), file, error)) {
      out.add(std::move(*p));
    } else {
      debugLog("art: " + (folder / error).string());
    }
  }
  return out;
}

}  // namespace sr
