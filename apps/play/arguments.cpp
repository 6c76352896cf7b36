/*
 * Turns the words after a command into checked values; a wrong count or number ends in a
 * CommandError whose text names the command.
 */
#include "arguments.h"

#include <charconv>

#include "driver.h"

namespace sr::play {

void expectArgs(const std::string& command, const std::vector<std::string>& args, std::size_t least,
                std::size_t most) {
  if (args.size() < least || args.size() > most) {
    throw CommandError("'" + command + "' takes " + std::to_string(least) +
                       (most > least ? " to " + std::to_string(most) : "") + " argument(s)");
  }
}

std::optional<long long> parseWhole(const std::string& text) {
  long long n = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, n);
  // Requiring the parse to stop at the end refuses "12x"; a number too large for long long is
  // refused through the error code.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return n;
}

int wholeNumber(const std::string& command, const std::string& arg, int lo, int hi,
                const std::string& what) {
  std::optional<long long> n = parseWhole(arg);
  if (!n || *n < lo || *n > hi) {
    throw CommandError("'" + command + "' needs " + what + " from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ", not '" + arg + "'");
  }
  // The range check above has already bounded the value by two ints, so the cast loses nothing.
  return static_cast<int>(*n);
}

}  // namespace sr::play
