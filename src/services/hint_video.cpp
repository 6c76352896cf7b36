#include "services/hint_video.h"

#include "platform/log.h"
#include "services/bound.h"
#include "services/settings.h"

namespace sr::services {

namespace {

// Where the offer's buttons stand on the dialog (stage coordinates: the dialog is at 0, 0).
constexpr double kAcceptX = 290, kDeclineX = 510, kButtonsY = 310;

View& offer(shell::Ads& shell) { return *shell.view().child("watch_vid"); }

// The offer closes: both answers forgotten, the dialog hidden, play no longer held.
void closeOffer(shell::Ads& shell) {
  MyVar& v = shell.state();
  v.yes_Clicked = v.no_Clicked = false;
  offer(shell).visible = false;
  v.Hint_clicked = false;
}

void openWalkthrough(shell::Ads& shell) { shell.platform().browser.open(my_VIDEO_ID); }

void videocall_Fun(View& button) {
  shell::Ads& shell = shell::shellOf(button);
  shell.state().yes_Clicked = true;
  playVideo(shell);
}

void videoNo_Fun(View& button) {
  shell::Ads& shell = shell::shellOf(button);
  shell.state().no_Clicked = true;
  playVideo(shell);
}

void setUpOffer(View& dialog) {
  dialog.visible = false;
  dialog.setCue(1, [](View& d) {
    d.child("vid_Btn")->on(TouchKind::Tap, videocall_Fun);
    d.child("vidNo_Btn")->on(TouchKind::Tap, videoNo_Fun);
  });
}

}  // namespace

void registerHintSymbols(Library& library) {
  library.add({.name = "walk_btn"});
  library.add({.name = "watch_vid",
               .children = {{"vid_Btn", "vid_Btn", 1, 1, kAcceptX, kButtonsY},
                            {"vidNo_Btn", "vidNo_Btn", 1, 1, kDeclineX, kButtonsY}},
               .construct = setUpOffer});
}

void setUpVideo(shell::Ads& shell) {
  VideoOptions options;
  options.consentRequired = true;
  options.consent = "0";
  VideoAds& videos = shell.platform().videoAds;
  if (!videos.offered()) {
    debugLog("video: service not offered; the hint opens the walkthrough page");
    return;
  }
  videos.onEvent(bound(
      shell, [](shell::Ads& s, const VideoEvent& event) { handleInterstitialEvent(s, event); }));
  videos.configure(options, kVideoAppId, {kVideoZoneId});
}

void requestVideo(shell::Ads& shell) {
  VideoAds& videos = shell.platform().videoAds;
  if (videos.offered() && !videos.request(kVideoZoneId)) debugLog("video: request refused");
}

void armHintButton(shell::Ads& shell) {
  offer(shell).visible = false;
  if (View* button = shell.view().child("walk_btn")) {
    button->on(TouchKind::Tap, [](View& b) { walk_fun(shell::shellOf(b)); });
  }
}

void walk_fun(shell::Ads& shell) {
  offer(shell).visible = true;
  shell.state().Hint_clicked = true;
  shell.sound().stopAllSounds();
}

void playVideo(shell::Ads& shell) {
  MyVar& v = shell.state();
  const VideoState& video = shell.part<VideoState>();
  if (v.yes_Clicked) {
    v.yes_Clicked = false;
    if (shell.platform().videoAds.offered() && !v.screenDismiss && video.RequestFilled) {
      // The rest follows the video's closed event.
      shell.platform().videoAds.show(*video.interstitialVideoAd);
    } else if (v.screenDismiss || (v.Hint_clicked && !video.RequestFilled)) {
      closeOffer(shell);
      openWalkthrough(shell);
    }
  } else if (v.no_Clicked) {
    closeOffer(shell);
    shell.sound().soundFun_new();
  }
}

void handleInterstitialEvent(shell::Ads& shell, const VideoEvent& event) {
  VideoState& video = shell.part<VideoState>();
  MyVar& v = shell.state();
  if (event.ad && event.ad->zoneId == kVideoZoneId) video.interstitialVideoAd = event.ad;
  switch (event.type) {
    case VideoEventType::Closed:
      video.RequestFilled = false;
      requestVideo(shell);
      if (v.Hint_clicked && !v.screenDismiss) {
        v.screenDismiss = true;
        closeOffer(shell);
        openWalkthrough(shell);
      }
      break;
    case VideoEventType::RequestFilled:
      if (video.interstitialVideoAd) video.RequestFilled = true;
      break;
    case VideoEventType::RequestNotFilled:
    case VideoEventType::Expiring:
      // Asked again at once; the service answers later, so this is one request per answer.
      // An expired ad can no longer play: showing it would leave the offer open for nothing.
      video.RequestFilled = false;
      requestVideo(shell);
      break;
    default:
      debugLog("video: event " + std::to_string(static_cast<int>(event.type)));
      break;
  }
}

}  // namespace sr::services
