/*
 * Forwards video requests and showings to the page's SrHouseAds, adding the fixed countdown length
 * to each showing; the zone id is ignored and a request reports true at once.
 */
#include "backends/web/house_video_ads.h"

#include <emscripten.h>

EM_JS(void, sr_js_request_video, (int request), { SrHouseAds.requestVideo(request); });
EM_JS(void, sr_js_show_video, (int id, int seconds), { SrHouseAds.showVideo(id, seconds); });

namespace sr::web {

bool HouseVideoAds::askVideo(int request, const std::string&) {
  sr_js_request_video(request);
  return true;
}

void HouseVideoAds::playVideo(int adId) { sr_js_show_video(adId, kSeconds); }

}  // namespace sr::web
