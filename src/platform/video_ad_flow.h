#pragma once
// Video ads as the game sees them, the same on every platform. A backend makes only its
// platform's calls (the private functions below) and hands back the platform's answers.
// Requests and received ads are numbered; a request for a zone not configured is never filled;
// one video plays at a time, and an ad plays once. An answer that names no open request, or
// no ad in the state it speaks of, is logged and ignored.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_slot.h"
#include "platform/video_ads.h"

namespace sr {

// The platform's answers: about a request (Filled, NotFilled) or about a received ad (Opened,
// Closed, Expired). The web page numbers the first four alike.
enum class VideoAnswer { Filled = 0, NotFilled = 1, Opened = 2, Closed = 3, Expired = 4 };

class VideoAdFlow : public VideoAds {
 public:
  void configure(const VideoOptions& options, const std::string& appId,
                 const std::vector<std::string>& zoneIds) override;
  void onEvent(SharedFn<void(const VideoEvent&)> h) override { onEvent_.set(std::move(h)); }
  bool request(const std::string& zoneId) override;
  void show(const VideoAd& ad) override;
  // Told true when the video comes over the game (opened) and false when it goes (closed),
  // before the game's own event.
  void onCover(SharedFn<void(bool)> h) { onCover_.set(std::move(h)); }

  // The platform's answer about request `number` (Filled, NotFilled) or ad `number` (Opened,
  // Closed, Expired).
  void answer(int number, VideoAnswer answer);

  bool playing() const { return playing_.has_value(); }
  // The ids of the ads received and not yet shown or expired, oldest first.
  std::vector<int> waitingAds() const;

 private:
  // The platform's calls. askVideo(): a video for request `request` in the zone, answered
  // Filled or NotFilled unless refused (false: no answer follows). playVideo(): play received
  // ad `adId`; the platform answers Opened, and Closed once the player closes it.
  virtual bool askVideo(int request, const std::string& zoneId) = 0;
  virtual void playVideo(int adId) = 0;

  void requestAnswer(int request, VideoAnswer answer);
  std::vector<VideoAd>::iterator findReceived(int adId);
  void send(VideoEventType type, const VideoAd& ad) { onEvent_(VideoEvent{type, ad, ad.zoneId}); }
  void ignore(int number, VideoAnswer answer, const char* why) const;

  std::vector<std::string> zones_;
  std::map<int, std::string> requested_;  // zone of each request still unanswered
  int lastRequest_ = 0;
  std::vector<VideoAd> received_;  // filled and not yet shown or expired
  std::optional<VideoAd> playing_;
  bool opened_ = false;  // the video playing was reported open, covering the game
  int lastId_ = 0;
  EventSlot<bool> onCover_;
  EventSlot<const VideoEvent&> onEvent_;
};

}  // namespace sr
