#pragma once
// Headless video ads. Each request takes its outcome from a script (default: it fills) and is
// answered kFakeAnswerMs later; a request for a zone not configured is not filled. A video
// shown plays until dismiss(). Requests are recorded ("configure APP ZONE...", "request ZONE",
// "show ID"), those made while not offered too.
#include <optional>

#include "platform/headless/fake_support.h"
#include "platform/video_ads.h"

namespace sr {

class FakeVideoAds final : public VideoAds, public CallLog {
 public:
  FakeVideoAds(AnswerQueue& answers, bool offered) : answers_(answers), offered_(offered) {}

  bool offered() const override { return offered_; }
  void configure(const VideoOptions& options, const std::string& appId,
                 const std::vector<std::string>& zoneIds) override;
  void onEvent(std::function<void(const VideoEvent&)> h) override { onEvent_ = std::move(h); }
  bool request(const std::string& zoneId) override;
  void show(const VideoAd& ad) override;

  Script<Outcome>& script() { return script_; }
  const VideoOptions& options() const { return options_; }
  bool playing() const { return playing_.has_value(); }
  // The player closes the video playing (then Closed); false if none was.
  bool dismiss();
  // Every received ad not yet shown expires (an Expiring event for each); it can no longer play.
  void expire();

 private:
  void answer(Outcome outcome, const std::string& zoneId);
  void send(VideoEventType type, const VideoAd& ad);

  AnswerQueue& answers_;
  bool offered_;
  Script<Outcome> script_{Outcome::Fill};
  VideoOptions options_;
  std::vector<std::string> zones_;
  std::vector<VideoAd> received_;  // filled and not yet shown or expired
  std::optional<VideoAd> playing_;
  int lastId_ = 0;
  std::function<void(const VideoEvent&)> onEvent_;
};

}  // namespace sr
