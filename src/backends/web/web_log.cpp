/*
 * Sends debug lines to the browser console with a "[debug] " prefix, then to the watcher, if set,
 * without the prefix.
 */
#include "backends/web/web_log.h"

#include <emscripten.h>

#include <string>

#include "engine/log.h"

EM_JS(void, sr_js_console_log, (const char* line), { console.log(UTF8ToString(line)); });

namespace sr::web {

namespace {
LogWatcher watcher = nullptr;
}  // namespace

void logToConsole() {
  // The watcher is looked up for each line, so watchLog() may be called before or after this.
  setDebugLogSink([](std::string_view line) {
    sr_js_console_log(("[debug] " + std::string(line)).c_str());
    if (watcher) watcher(line);
  });
}

void watchLog(LogWatcher w) { watcher = w; }

}  // namespace sr::web
