/*
 * Relays the stage's fit and full-screen settings to the page's SrFit and SrPage. Nothing is
 * cached here: each query asks the page again, so it reflects changes made outside the engine.
 */
#include "backends/web/web_display.h"

#include <emscripten.h>

EM_JS(int, sr_js_keeps_proportions, (), { return SrFit.keepsProportions() ? 1 : 0; });
EM_JS(void, sr_js_keep_proportions, (int on), { SrFit.keepProportions(!!on); });
EM_JS(int, sr_js_offers_full_screen, (), { return SrPage.offersFullScreen() ? 1 : 0; });
EM_JS(int, sr_js_full_screen, (), { return SrPage.fullScreen() ? 1 : 0; });
EM_JS(void, sr_js_set_full_screen, (int on), { SrPage.setFullScreen(!!on); });

namespace sr::web {

bool WebDisplay::keepsProportions() const { return sr_js_keeps_proportions() != 0; }
void WebDisplay::keepProportions(bool on) { sr_js_keep_proportions(on ? 1 : 0); }

bool WebDisplay::offersFullScreen() const { return sr_js_offers_full_screen() != 0; }
bool WebDisplay::fullScreen() const { return sr_js_full_screen() != 0; }
// Returns nothing about the outcome; a change is reported through sr_full_screen_change, and
// fullScreen() tells the current state.
void WebDisplay::setFullScreen(bool on) { sr_js_set_full_screen(on ? 1 : 0); }

}  // namespace sr::web
