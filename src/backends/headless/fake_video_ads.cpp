/*
 * Records requests, then hands them to VideoAdFlow, which leaves the platform's part to askVideo
 * and playVideo. Scripted replies and the player's actions go back to the flow through answer().
 */
#include "backends/headless/fake_video_ads.h"

#include <utility>

namespace sr {

void FakeVideoAds::configure(const VideoOptions& options, const std::string& appId,
                             const std::vector<std::string>& zoneIds) {
  std::string call = "configure " + appId;
  for (const std::string& zone : zoneIds) call += " " + zone;
  record(call);
  if (offered_) options_ = options;
  VideoAdFlow::configure(options, appId, zoneIds);
}

bool FakeVideoAds::request(const std::string& zoneId) {
  record("request " + zoneId);
  return VideoAdFlow::request(zoneId);
}

void FakeVideoAds::show(const VideoAd& ad) {
  record("show " + std::to_string(ad.id));
  VideoAdFlow::show(ad);
}

bool FakeVideoAds::askVideo(int request, const std::string&) {
  Outcome outcome = script_.next();
  // A refusal uses up its script entry but schedules no answer; the false result is all the caller
  // gets.
  if (outcome == Outcome::Refuse) return false;
  VideoAnswer reply = outcome == Outcome::Fail ? VideoAnswer::NotFilled : VideoAnswer::Filled;
  answers_.later([this, request, reply] { answer(request, reply); });
  return true;
}

void FakeVideoAds::playVideo(int adId) {
  playing_ = adId;
  answer(adId, VideoAnswer::Opened);
}

bool FakeVideoAds::dismiss() {
  if (!playing_) return false;
  // playing_ is emptied before answer() runs, so a video opened in the course of it keeps its own
  // id.
  answer(*std::exchange(playing_, std::nullopt), VideoAnswer::Closed);
  return true;
}

void FakeVideoAds::expire() {
  for (int id : waitingAds()) answer(id, VideoAnswer::Expired);
}

}  // namespace sr
