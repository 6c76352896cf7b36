/*
 * Passes the keep-proportions setting through to the page's SrFit and holds no copy, so each read
 * asks the page.
 */
#include "platform/web/web_display.h"

#include <emscripten.h>

EM_JS(int, sr_js_keeps_proportions, (), { return SrFit.keepsProportions() ? 1 : 0; });
EM_JS(void, sr_js_keep_proportions, (int on), { SrFit.keepProportions(!!on); });

namespace sr::web {

bool WebDisplay::keepsProportions() const { return sr_js_keeps_proportions() != 0; }
void WebDisplay::keepProportions(bool on) { sr_js_keep_proportions(on ? 1 : 0); }

}  // namespace sr::web
