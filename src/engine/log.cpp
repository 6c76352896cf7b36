/*
 * Sends each debug line to one process-wide sink, or to standard error while that sink is empty.
 */
#include "engine/log.h"

#include <cstdio>

namespace sr {

namespace {
SharedFn<void(std::string_view)>& sink() {
  static SharedFn<void(std::string_view)> s;
  return s;
}
}  // namespace

void debugLog(std::string_view line) {
  if (sink()) {
    sink()(line);
  } else {
    std::fputs("[debug] ", stderr);
    // Written by length, since a string_view need not end in a null.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

void setDebugLogSink(SharedFn<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace sr
