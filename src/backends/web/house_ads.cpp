/*
 * Passes the banner and interstitial steps of the shared flow straight to the page's SrHouseAds,
 * keeping no state here; request numbers travel along so that later answers can name them.
 */
#include "backends/web/house_ads.h"

#include <emscripten.h>

EM_JS(void, sr_js_show_banner, (int request, int smart),
      { SrHouseAds.showBanner(request, !!smart); });
EM_JS(void, sr_js_destroy_banner, (), { SrHouseAds.destroyBanner(); });
EM_JS(void, sr_js_load_interstitial, (int request), { SrHouseAds.loadInterstitial(request); });
EM_JS(void, sr_js_show_interstitial, (int request), { SrHouseAds.showInterstitial(request); });

namespace sr::web {

void HouseAds::askBanner(int request, BannerSize size) {
  sr_js_show_banner(request, size == BannerSize::Smart ? 1 : 0);
}

void HouseAds::dropBanner() { sr_js_destroy_banner(); }

bool HouseAds::askInterstitial(int request, const std::string&) {
  // The unit id is ignored, and true is returned without waiting for the page, whose answer comes
  // later through sr_interstitial_event.
  sr_js_load_interstitial(request);
  return true;
}

void HouseAds::presentInterstitial(int request) { sr_js_show_interstitial(request); }

}  // namespace sr::web
