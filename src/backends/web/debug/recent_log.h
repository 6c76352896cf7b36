#pragma once
// The last lines of the debug log, kept for the debug hooks from the moment they are asked for.
#include <deque>
#include <string>

namespace sr::web {

void keepRecentLog();
// The most recent lines, oldest first.
const std::deque<std::string>& recentLog();

}  // namespace sr::web
