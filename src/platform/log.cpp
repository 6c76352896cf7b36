/*
 * Sends debug lines to the installed sink, or to standard error when there is none.
 */
#include "platform/log.h"

#include <iostream>

namespace sr {

namespace {
std::function<void(std::string_view)>& sink() {
  // Built on first use, so logging works even during static initialization.
  static std::function<void(std::string_view)> s;
  return s;
}
}  // namespace

void debugLog(std::string_view line) {
  if (sink()) {
    sink()(line);
  } else {
    std::cerr << "[debug] " << line << '\n';
  }
}

void setDebugLogSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace sr
