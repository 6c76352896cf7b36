#pragma once
// Plays tests/scripts/walkthrough.play on a runner line by line and hands each line's number
// to a check made after it, so a test can look at every state the whole game passes through.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "runner.h"

namespace sr::play {

inline void playWalkthrough(Runner& runner, const std::function<void(int line)>& afterEach) {
  std::ifstream script(std::string(SR_SCRIPTS_DIR) + "/walkthrough.play");
  ASSERT_TRUE(script) << "no walkthrough script";
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
    ASSERT_NO_THROW(runner.perform(line)) << "line " << number << ": " << line;
    afterEach(number);
  }
}

}  // namespace sr::play
