#pragma once
// The debug log on the web: each line goes to the browser console (as information, not as an
// error) and the last lines are kept for the page's debug hooks.
#include <deque>
#include <string>

namespace sr::web {

void logToConsole();
// The most recent lines, oldest first.
const std::deque<std::string>& recentLog();

}  // namespace sr::web
