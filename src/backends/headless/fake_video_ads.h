#pragma once
// Headless video ads over the shared VideoAdFlow. Each request takes its outcome from a script
// (default: it fills) and is answered kFakeAnswerMs later. A video shown opens at once and
// plays until dismiss(). Requests are recorded ("configure APP ZONE...", "request ZONE",
// "show ID"), those made while not offered too.
#include <optional>

#include "backends/headless/fake_support.h"
#include "platform/video_ad_flow.h"

namespace sr {

class FakeVideoAds : public VideoAdFlow, public CallLog {
 public:
  FakeVideoAds(AnswerQueue& answers, bool offered) : answers_(answers), offered_(offered) {}

  bool offered() const override { return offered_; }
  void configure(const VideoOptions& options, const std::string& appId,
                 const std::vector<std::string>& zoneIds) override;
  bool request(const std::string& zoneId) override;
  void show(const VideoAd& ad) override;

  Script<Outcome>& script() { return script_; }
  const VideoOptions& options() const { return options_; }
  // The player closes the video playing (then Closed); false if none was.
  bool dismiss();
  // Every received ad not yet shown expires (an Expiring event for each); it can no longer play.
  void expire();

 protected:
  // The fake platform: scripted answers, one a request.
  bool askVideo(int request, const std::string& zoneId) override;
  void playVideo(int adId) override;

 private:
  AnswerQueue& answers_;
  bool offered_;
  Script<Outcome> script_{Outcome::Fill};
  VideoOptions options_;
  std::optional<int> playing_;  // the ad on the fake screen
};

}  // namespace sr
