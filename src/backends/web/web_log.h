#pragma once
// The debug log on the web: each line goes to the browser console (as information, not as an
// error), and to a watcher where one is set (the debug build keeps the last lines for its
// hooks).
#include <string_view>

namespace sr::web {

using LogWatcher = void (*)(std::string_view line);

void logToConsole();
// Every later line is handed to `watcher` too (nullptr: to none).
void watchLog(LogWatcher watcher);

}  // namespace sr::web
