#pragma once
// The whole game played by the walkthrough in a runner, for tests that look at every state it
// passes through: `after(number)` runs after each line played, with the line's number.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "runner.h"
#include "test_support.h"

namespace sr::play {

inline void playWalkthrough(Runner& runner, const std::function<void(int)>& after) {
  std::istringstream script(test::readFile(std::string(SR_SCRIPTS_DIR) + "/walkthrough.play"));
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    ASSERT_NO_THROW(runner.perform(line)) << "line " << number << ": " << line;
    after(number);
  }
}

}  // namespace sr::play
