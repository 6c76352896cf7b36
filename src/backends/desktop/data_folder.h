#pragma once
// The user's data folder of the game, where the progress store and the display settings live:
// $XDG_DATA_HOME/sevenrooms or, where that is unset, empty or not an absolute path,
// ~/.local/share/sevenrooms.
#include <optional>
#include <string>

namespace sr::desktop {

// The folder from the values of XDG_DATA_HOME and HOME (null when unset); nothing when
// neither gives an absolute path.
std::optional<std::string> dataFolder(const char* xdgDataHome, const char* home);

// The file `fileName` in the folder of this user's environment, the folder made (private to
// the user) if missing; nothing, with the reason in the debug log, when there is no such
// folder or it cannot be made.
std::optional<std::string> dataFilePath(const std::string& fileName);

}  // namespace sr::desktop
