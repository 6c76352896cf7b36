#pragma once
// The game's language files (text/<code>.json, one a language) read from a folder into the
// pack the game loads: one JSON object of code -> that file's object.
#include <filesystem>
#include <string>

namespace sr {

// The pack of every `.json` file of `dir`, in the order of their names; a file that cannot
// be read, or is not a JSON object, is left out with a debug log line.
std::string readLanguageFolder(const std::filesystem::path& dir);

}  // namespace sr
