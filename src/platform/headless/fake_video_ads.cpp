/*
 * Simulates video ads from request to close. A filled request puts an ad with a fresh id in the
 * received list; showing moves it from there to the single playing slot, and dismissing empties
 * that slot. Each of these steps raises an event.
 */
#include "platform/headless/fake_video_ads.h"

#include <algorithm>

namespace sr {

void FakeVideoAds::configure(const VideoOptions& options, const std::string& appId,
                             const std::vector<std::string>& zoneIds) {
  std::string call = "configure " + appId;
  for (const std::string& zone : zoneIds) call += " " + zone;
  record(call);
  if (!offered_) return;
  options_ = options;
  zones_ = zoneIds;
}

bool FakeVideoAds::request(const std::string& zoneId) {
  record("request " + zoneId);
  if (!offered_) return false;
  Outcome outcome = script_.next();
  if (outcome == Outcome::Refuse) return false;
  answers_.later([this, outcome, zoneId] { answer(outcome, zoneId); });
  return true;
}

void FakeVideoAds::answer(Outcome outcome, const std::string& zoneId) {
  // Zones are checked when the answer arrives, so a configure() made after the request still
  // counts.
  bool known = std::ranges::find(zones_, zoneId) != zones_.end();
  if (outcome == Outcome::Fail || !known) {
    fire(onEvent_, VideoEvent{VideoEventType::RequestNotFilled, std::nullopt, zoneId});
    return;
  }
  received_.push_back(VideoAd{++lastId_, zoneId});
  send(VideoEventType::RequestFilled, received_.back());
}

void FakeVideoAds::show(const VideoAd& ad) {
  record("show " + std::to_string(ad.id));
  auto it = std::ranges::find(received_, ad.id, &VideoAd::id);
  // While a video plays, another show does nothing and its ad stays received, ready for later.
  if (it == received_.end() || playing_) return;
  playing_ = *it;
  received_.erase(it);
  send(VideoEventType::Opened, *playing_);
}

bool FakeVideoAds::dismiss() {
  if (!playing_) return false;
  // Copied out because the slot is emptied before the event, which lets a Closed handler show the
  // next ad.
  VideoAd ad = *playing_;
  playing_.reset();
  send(VideoEventType::Closed, ad);
  return true;
}

void FakeVideoAds::expire() {
  // The list is emptied first, so a handler can no longer show an expired ad, nor disturb this
  // loop.
  std::vector<VideoAd> expired = std::exchange(received_, {});
  for (const VideoAd& ad : expired) send(VideoEventType::Expiring, ad);
}

void FakeVideoAds::send(VideoEventType type, const VideoAd& ad) {
  fire(onEvent_, VideoEvent{type, ad, ad.zoneId});
}

}  // namespace sr
