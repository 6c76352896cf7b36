/*
 * Carries a video ad from request to close. request numbers the zone asked for and passes the
 * number to the page; answer turns a filled one into a numbered ad in received_; show moves that
 * ad to playing_ and has the page draw it. Opened and Closed then come back through answer with
 * the ad's number, so the kind of answer tells which of the two counters its number belongs to.
 */
#include "platform/web/house_video_ads.h"

#include <emscripten.h>

#include <algorithm>

EM_JS(void, sr_js_request_video, (int request), { SrHouseAds.requestVideo(request); });
EM_JS(void, sr_js_show_video, (int id, int seconds), { SrHouseAds.showVideo(id, seconds); });

namespace sr::web {

void HouseVideoAds::configure(const VideoOptions&, const std::string&,
                              const std::vector<std::string>& zoneIds) {
  zones_ = zoneIds;
}

bool HouseVideoAds::request(const std::string& zoneId) {
  requested_[++lastRequest_] = zoneId;
  sr_js_request_video(lastRequest_);
  return true;
}

void HouseVideoAds::show(const VideoAd& ad) {
  auto it = std::find_if(received_.begin(), received_.end(),
                         [&](const VideoAd& r) { return r.id == ad.id; });
  if (it == received_.end() || playing_) return;
  playing_ = *it;
  received_.erase(it);
  sr_js_show_video(ad.id, kSeconds);
}

void HouseVideoAds::answer(int request, VideoAnswer answer) {
  if (answer == VideoAnswer::Filled || answer == VideoAnswer::NotFilled) {
    auto it = requested_.find(request);
    if (it == requested_.end()) return;
    std::string zone = std::move(it->second);
    requested_.erase(it);
    // A zone that was not configured is never filled.
    if (answer == VideoAnswer::NotFilled ||
        std::find(zones_.begin(), zones_.end(), zone) == zones_.end()) {
      onEvent_(VideoEvent{VideoEventType::RequestNotFilled, std::nullopt, zone});
      return;
    }
    received_.push_back(VideoAd{++lastId_, zone});
    send(VideoEventType::RequestFilled, received_.back());
    return;
  }
  if (!playing_ || playing_->id != request) return;
  if (answer == VideoAnswer::Opened) {
    if (covering_) return;
    covering_ = true;
    onCover_(true);
    send(VideoEventType::Opened, *playing_);
  } else {
    // Copied, and playing_ emptied, before the events fire, so a handler of Closed can already
    // show the next ad.
    VideoAd ad = *playing_;
    playing_.reset();
    if (covering_) {
      covering_ = false;
      onCover_(false);
    }
    send(VideoEventType::Closed, ad);
  }
}

}  // namespace sr::web
