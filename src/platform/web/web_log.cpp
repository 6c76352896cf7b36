/*
 * Installs a debug log sink that prints each line to the console and keeps the newest 64, without
 * the printed prefix, in a deque that recentLog exposes.
 */
#include "platform/web/web_log.h"

#include <emscripten.h>

#include "platform/log.h"

EM_JS(void, sr_js_console_log, (const char* line), { console.log(UTF8ToString(line)); });

namespace sr::web {

namespace {
constexpr std::size_t kKept = 64;

std::deque<std::string>& lines() {
  static std::deque<std::string> kept;
  return kept;
}
}  // namespace

void logToConsole() {
  setDebugLogSink([](std::string_view line) {
    std::string text(line);
    // Printed first, because the push below moves text away.
    sr_js_console_log(("[debug] " + text).c_str());
    lines().push_back(std::move(text));
    if (lines().size() > kKept) lines().pop_front();
  });
}

const std::deque<std::string>& recentLog() { return lines(); }

}  // namespace sr::web
