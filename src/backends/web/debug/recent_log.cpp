/*
 * Watches the log and keeps its newest 64 lines in one static deque, dropping the oldest.
 */
#include "backends/web/debug/recent_log.h"

#include <string_view>

#include "backends/web/web_log.h"

namespace sr::web {

namespace {
constexpr std::size_t kKept = 64;

std::deque<std::string>& lines() {
  // Built on first use, so it is ready however early a line arrives.
  static std::deque<std::string> kept;
  return kept;
}

void keep(std::string_view line) {
  lines().emplace_back(line);
  if (lines().size() > kKept) lines().pop_front();
}
}  // namespace

void keepRecentLog() { watchLog(keep); }

const std::deque<std::string>& recentLog() { return lines(); }

}  // namespace sr::web
