/*
 * Hands each line to the page's SrPage.announce as a JavaScript string, keeping nothing here.
 */
#include "backends/web/web_announcer.h"

#include <emscripten.h>

EM_JS(void, sr_js_announce, (const char* line), { SrPage.announce(UTF8ToString(line)); });

namespace sr::web {

void WebAnnouncer::announce(const std::string& line) { sr_js_announce(line.c_str()); }

}  // namespace sr::web
