#pragma once
// The hint video offer: the hint button opens a dialog that offers a video advertisement
// followed by the walkthrough page; the video ad service's set-up and events.
#include <optional>

#include "engine/symbol.h"
#include "platform/video_ads.h"
#include "services/services.h"

namespace sr::services {

// The hint button `walk_btn` and the offer `watch_vid` with `vid_Btn` and `vidNo_Btn`.
void registerHintSymbols(Library& library, Services& services);

// Consent "0" with the consent-required switch on; the events go to handleInterstitialEvent.
void setUpVideo(Services& services);
// Asks for a video for the zone.
void requestVideo(Services& services);
// Hides the offer and lets the hint button open it.
void armHintButton(Services& services);

void walk_fun(Services& services);
// Acts on the offer's button tapped last (`yes_Clicked`, `no_Clicked` of MyVar).
void playVideo(Services& services);
void handleInterstitialEvent(Services& services, const VideoEvent& event);

}  // namespace sr::services
