#pragma once
// The hint video offer: the hint button opens a dialog that offers a video advertisement
// followed by the walkthrough page; the video ad service's set-up and events.
#include <optional>

#include "platform/symbol.h"
#include "platform/video_ads.h"
#include "shell/ads.h"

namespace sr::services {

// What the offer keeps on the shell for the run.
struct VideoState : Behaviour {
  bool RequestFilled = false;                  // a video for the zone can be shown
  std::optional<VideoAd> interstitialVideoAd;  // the last ad received for the zone
};

// The hint button `walk_btn` and the offer `watch_vid` with `vid_Btn` and `vidNo_Btn`.
void registerHintSymbols(Library& library);

// Consent "0" with the consent-required switch on; the events go to handleInterstitialEvent.
void setUpVideo(shell::Ads& shell);
// Asks for a video for the zone.
void requestVideo(shell::Ads& shell);
// Hides the offer and lets the hint button open it.
void armHintButton(shell::Ads& shell);

void walk_fun(shell::Ads& shell);
// Acts on the offer's button tapped last (`yes_Clicked`, `no_Clicked` of MyVar).
void playVideo(shell::Ads& shell);
void handleInterstitialEvent(shell::Ads& shell, const VideoEvent& event);

}  // namespace sr::services
