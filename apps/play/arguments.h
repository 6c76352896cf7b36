#pragma once
// Checks of a command's arguments, shared by every command of the runner.
#include <cstddef>
#include <string>
#include <vector>

namespace sr::play {

// Fails unless the command has from `least` to `most` arguments.
void expectArgs(const std::string& command, const std::vector<std::string>& args, std::size_t least,
                std::size_t most);
// The whole number `arg` from lo to hi; fails naming what it is (`what`, e.g. "an item id").
int wholeNumber(const std::string& command, const std::string& arg, int lo, int hi,
                const std::string& what = "a number");

}  // namespace sr::play
