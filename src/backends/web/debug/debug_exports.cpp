// The debug build's hooks, which web/debug/hooks.js puts on the module object for the browser
// tests and for developers: the engine's state, where a finger reaches a view, the clock run
// ahead, and values put into the store. Each reports an error (or does nothing) until a host
// has started.
#include <emscripten.h>

#include <string>

#include "backends/web/debug/debug_state.h"
#include "backends/web/web_host.h"
#include "engine/canvas.h"

using sr::web::currentHost;

namespace {
// Keeps the last text handed to the page alive until the next call.
const char* hold(std::string text) {
  static std::string held;
  held = std::move(text);
  return held.c_str();
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sr_debug_state() {
  auto* host = currentHost();
  return hold(host ? sr::web::debugState(*host) : R"({"error":"not started"})");
}

EMSCRIPTEN_KEEPALIVE const char* sr_view_point(const char* path) {
  auto* host = currentHost();
  return hold(host ? sr::web::viewPoint(*host, path) : R"({"error":"not started"})");
}

EMSCRIPTEN_KEEPALIVE const char* sr_view_at(double x, double y) {
  auto* host = currentHost();
  return hold(host ? sr::web::viewAt(*host, x, y) : R"({"error":"not started"})");
}

// Runs the clock ahead by `ms` milliseconds of page time.
EMSCRIPTEN_KEEPALIVE void sr_debug_skip(double ms) {
  if (auto* host = currentHost()) {
    host->skip(ms);
    host->stage().collect();
  }
}

// Puts values into the progress store as the game would: "" or why not.
EMSCRIPTEN_KEEPALIVE const char* sr_debug_store_put(const char* record) {
  return hold(sr::web::debugStorePut(record));
}

// Lets the page check that its replayer reads the commands as the engine writes them.
EMSCRIPTEN_KEEPALIVE int sr_argument_count(int op) {
  return sr::argumentCount(static_cast<sr::Op>(op));
}
}
