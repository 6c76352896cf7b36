#pragma once
// Checks of a command's arguments, shared by every command of the runner.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sr::play {

// Fails unless the command has from `least` to `most` arguments.
void expectArgs(const std::string& command, const std::vector<std::string>& args, std::size_t least,
                std::size_t most);
// The whole number that the whole of `text` spells (decimal, an optional minus sign), or
// nothing, also when it does not fit a long long.
std::optional<long long> parseWhole(const std::string& text);
// The whole number `arg` from lo to hi; fails naming what it is (`what`, e.g. "an item id").
int wholeNumber(const std::string& command, const std::string& arg, int lo, int hi,
                const std::string& what = "a number");

}  // namespace sr::play
