/*
 * Asks the page to open an address and logs the address when the page answers that it did not.
 */
#include "backends/web/web_browser.h"

#include <emscripten.h>

#include "engine/log.h"

EM_JS(int, sr_js_open, (const char* url), { return SrPage.open(UTF8ToString(url)) ? 1 : 0; });

namespace sr::web {

void WebBrowser::open(const std::string& url) {
  if (!sr_js_open(url.c_str())) debugLog("browser: refused to open \"" + url + "\"");
}

}  // namespace sr::web
