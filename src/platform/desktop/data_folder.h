#pragma once
// The user's data folder of the game, where the progress store lives: $XDG_DATA_HOME/sevenrooms
// or, where that is unset, empty or not an absolute path, ~/.local/share/sevenrooms.
#include <optional>
#include <string>

namespace sr::desktop {

// The folder from the values of XDG_DATA_HOME and HOME (null when unset); nothing when
// neither gives an absolute path.
std::optional<std::string> dataFolder(const char* xdgDataHome, const char* home);

// The progress store's file in the folder of this user's environment, its folder made (private
// to the user) if missing; nothing, with the reason in the debug log, when there is no such
// folder or it cannot be made.
std::optional<std::string> progressStorePath(const std::string& storeName);

}  // namespace sr::desktop
