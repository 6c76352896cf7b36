/*
 * Chooses the folder from the environment, makes it when missing and returns a path inside it.
 * dataFolder() only composes the path; dataFilePath() touches the disk and turns a failure into a
 * log line and an empty result.
 */
#include "backends/desktop/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace sr::desktop {

namespace fs = std::filesystem;

namespace {

// Rejects an empty string too: its first character is the terminator.
bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::optional<std::string> dataFolder(const char* xdgDataHome, const char* home) {
  if (absolute(xdgDataHome)) return (fs::path(xdgDataHome) / "sevenrooms").string();
  if (absolute(home)) return (fs::path(home) / ".local" / "share" / "sevenrooms").string();
  return std::nullopt;
}

std::optional<std::string> dataFilePath(const std::string& fileName) {
  std::optional<std::string> folder = dataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) {
    debugLog(fileName + ": neither XDG_DATA_HOME nor HOME names a folder; nothing is kept");
    return std::nullopt;
  }
  std::error_code ec;
  // A folder made here is the user's alone; one that exists keeps the rights it has.
  if (fs::create_directories(*folder, ec)) {
    fs::permissions(*folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  // ec still holds a failure of either call above, so a new folder that could not be made private
  // is refused.
  if (!ec && fs::is_directory(*folder, ec)) {
    return (fs::path(*folder) / fileName).string();
  }
  debugLog(fileName + ": cannot make the folder " + *folder +
           (ec ? " (" + ec.message() + ")" : std::string(" (not a folder)")) + "; nothing is kept");
  return std::nullopt;
}

}  // namespace sr::desktop
