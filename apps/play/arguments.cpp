#include "arguments.h"

#include "driver.h"

namespace sr::play {

void expectArgs(const std::string& command, const std::vector<std::string>& args, std::size_t least,
                std::size_t most) {
  if (args.size() < least || args.size() > most) {
    throw CommandError("'" + command + "' takes " + std::to_string(least) +
                       (most > least ? " to " + std::to_string(most) : "") + " argument(s)");
  }
}

int wholeNumber(const std::string& command, const std::string& arg, int lo, int hi,
                const std::string& what) {
  bool digits =
      !arg.empty() && arg.size() <= 6 && arg.find_first_not_of("0123456789") == std::string::npos;
  int n = digits ? std::stoi(arg) : -1;
  if (n < lo || n > hi) {
    throw CommandError("'" + command + "' needs " + what + " from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ", not '" + arg + "'");
  }
  return n;
}

}  // namespace sr::play
