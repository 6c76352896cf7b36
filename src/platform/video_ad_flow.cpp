/*
 * Follows each video from request to close. request() files the zone under a new number, a Filled
 * answer turns that entry into a received ad with its own id, show() moves the ad to playing_, and
 * Closed clears it. Each step removes the entry it used, so a late or repeated answer finds
 * nothing and is ignored. State changes before the handlers run.
 */
#include "platform/video_ad_flow.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/log.h"

namespace sr {

namespace {
// For the log; a number from the page may name no answer.
std::string answerName(VideoAnswer answer) {
  constexpr const char* kNames[] = {"Filled", "NotFilled", "Opened", "Closed", "Expired"};
  auto i = static_cast<std::size_t>(answer);
  // A negative number becomes a huge size_t, so this one test catches values on both sides of the
  // range.
  return i < std::size(kNames) ? kNames[i] : "number " + std::to_string(static_cast<int>(answer));
}
}  // namespace

void VideoAdFlow::configure(const VideoOptions&, const std::string&,
                            const std::vector<std::string>& zoneIds) {
  if (offered()) zones_ = zoneIds;
}

bool VideoAdFlow::request(const std::string& zoneId) {
  if (!offered()) return false;
  // Entered before the platform is asked, so that an answer given during askVideo() already finds
  // its request.
  requested_[++lastRequest_] = zoneId;
  if (askVideo(lastRequest_, zoneId)) return true;
  requested_.erase(lastRequest_);
  return false;
}

void VideoAdFlow::show(const VideoAd& ad) {
  auto it = findReceived(ad.id);
  // While a video plays, another ad is not started but stays in received_ for a later call.
  if (it == received_.end() || playing_) return;
  playing_ = *it;
  opened_ = false;
  received_.erase(it);
  // Comes last because the platform may answer Opened from within the call, and that needs
  // playing_ to be set.
  playVideo(ad.id);
}

std::vector<VideoAd>::iterator VideoAdFlow::findReceived(int adId) {
  return std::find_if(received_.begin(), received_.end(),
                      [adId](const VideoAd& ad) { return ad.id == adId; });
}

std::vector<int> VideoAdFlow::waitingAds() const {
  std::vector<int> ids;
  for (const VideoAd& ad : received_) ids.push_back(ad.id);
  return ids;
}

void VideoAdFlow::requestAnswer(int request, VideoAnswer answer) {
  auto it = requested_.find(request);
  if (it == requested_.end()) return ignore(request, answer, "no such request is waiting");
  std::string zone = std::move(it->second);
  requested_.erase(it);
  if (answer == VideoAnswer::NotFilled ||
      std::find(zones_.begin(), zones_.end(), zone) == zones_.end()) {
    onEvent_(VideoEvent{VideoEventType::RequestNotFilled, std::nullopt, zone});
    return;
  }
  // Ad ids count separately from requests: if request 1 is not filled and request 2 is, the ad
  // gets id 1.
  received_.push_back(VideoAd{++lastId_, zone});
  send(VideoEventType::RequestFilled, received_.back());
}

void VideoAdFlow::answer(int number, VideoAnswer answer) {
  bool isPlaying = playing_ && playing_->id == number;
  switch (answer) {
    case VideoAnswer::Filled:
    case VideoAnswer::NotFilled:
      return requestAnswer(number, answer);
    case VideoAnswer::Opened:
      // A second Opened is ignored, so the cover is announced once per video.
      if (!isPlaying || opened_) return ignore(number, answer, "that ad is not starting to play");
      opened_ = true;
      onCover_(true);
      send(VideoEventType::Opened, *playing_);
      return;
    case VideoAnswer::Closed: {
      if (!isPlaying) return ignore(number, answer, "that ad is not playing");
      VideoAd ad = *playing_;
      // A video closed before it opened never covered the game, so onCover_ stays silent, yet the
      // game still gets Closed.
      bool covered = std::exchange(opened_, false);
      playing_.reset();
      if (covered) onCover_(false);
      send(VideoEventType::Closed, ad);
      return;
    }
    case VideoAnswer::Expired: {
      auto it = findReceived(number);
      if (it == received_.end()) return ignore(number, answer, "that ad is not waiting to play");
      VideoAd ad = *it;
      received_.erase(it);
      send(VideoEventType::Expiring, ad);
      return;
    }
  }
  // Reached only by a value that no case names, since each case returns.
  ignore(number, answer, "not an answer of the video service");
}

void VideoAdFlow::ignore(int number, VideoAnswer answer, const char* why) const {
  debugLog("video ads: answer " + answerName(answer) + " about " + std::to_string(number) +
           " ignored: " + why);
}

}  // namespace sr
