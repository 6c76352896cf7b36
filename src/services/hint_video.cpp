/*
 * Offers a video before the walkthrough page and keeps a video requested ahead of need. The hint
 * button shows the dialog, whose two buttons set yes_Clicked or no_Clicked in MyVar and then call
 * playVideo. That shows the video, opens the page directly or closes the offer. When a video is
 * shown, the page waits for the closed event in handleInterstitialEvent. Both routes rely on
 * services.video, which the service's events keep up to date.
 */
#include "services/hint_video.h"

#include "engine/log.h"
#include "engine/symbol_table.h"
#include "services/bound.h"
#include "services/settings.h"
#include "services/walkthrough_place.h"

namespace sr::services {

namespace {

// Where the offer's buttons stand on the dialog (stage coordinates: the dialog is at 0, 0).
constexpr double kAcceptX = 290, kDeclineX = 510, kButtonsY = 310;

View* offer(Services& services) { return services.view().expectChild("watch_vid"); }

// The offer closes: both answers forgotten, the dialog hidden, play no longer held.
void closeOffer(Services& services) {
  MyVar& v = services.state();
  v.yes_Clicked = v.no_Clicked = false;
  if (View* o = offer(services)) o->visible = false;
  v.Hint_clicked = false;
}

// The walkthrough page, opened at the step in front of the player.
void openWalkthrough(Services& services) {
  const WalkthroughPlace place = walkthroughPlace(services.state());
  services.platform().browser.open(walkthroughAddress(place));
  services.platform().announcer.announce(walkthroughAnnouncement(place));
}

void videocall_Fun(Services& services) {
  services.state().yes_Clicked = true;
  playVideo(services);
}

void videoNo_Fun(Services& services) {
  services.state().no_Clicked = true;
  playVideo(services);
}

void setUpOffer(View& dialog, Services& services) {
  dialog.visible = false;
  dialog.setCue(1, [&services](View& d) {
    if (View* yes = d.child("vid_Btn")) {
      yes->on(TouchKind::Tap, [&services](View&) { videocall_Fun(services); });
    }
    if (View* no = d.child("vidNo_Btn")) {
      no->on(TouchKind::Tap, [&services](View&) { videoNo_Fun(services); });
    }
  });
}

}  // namespace

void registerHintSymbols(Library& library, Services& services) {
  static constexpr PlacementData kOffer[] = {
      {"vid_Btn", "vid_Btn", 1, 1, kAcceptX, kButtonsY},
      {"vidNo_Btn", "vidNo_Btn", 1, 1, kDeclineX, kButtonsY}};
  addSymbol(library, {.name = "walk_btn"});
  addSymbol(library, {.name = "watch_vid", .children = kOffer}).construct =
      [&services](View& dialog) { setUpOffer(dialog, services); };
}

void setUpVideo(Services& services) {
  VideoOptions options;
  options.consentRequired = true;
  options.consent = "0";
  VideoAds& videos = services.platform().videoAds;
  if (!videos.offered()) {
    debugLog("video: service not offered; the hint opens the walkthrough page");
    return;
  }
  // The event handler goes in before configure, so that it is in place for whatever the
  // configuration sets off.
  videos.onEvent(bound(
      services, [](Services& s, const VideoEvent& event) { handleInterstitialEvent(s, event); }));
  videos.configure(options, kVideoAppId, {kVideoZoneId});
}

void requestVideo(Services& services) {
  VideoAds& videos = services.platform().videoAds;
  // A refused request is logged and leaves RequestFilled as it was; nothing here tries again.
  if (videos.offered() && !videos.request(kVideoZoneId)) debugLog("video: request refused");
}

void armHintButton(Services& services) {
  if (View* o = offer(services)) o->visible = false;
  if (View* button = services.view().child("walk_btn")) {
    button->on(TouchKind::Tap, [&services](View&) { walk_fun(services); });
  }
}

void walk_fun(Services& services) {
  if (View* o = offer(services)) o->visible = true;
  // Marks the hint as pending until closeOffer clears it. The closed event opens the page only
  // while this is set.
  services.state().Hint_clicked = true;
  services.sound().stopAllSounds(Stop::AtOnce);
}

void playVideo(Services& services) {
  MyVar& v = services.state();
  const VideoState& video = services.video;
  if (v.yes_Clicked) {
    // The tap is consumed first, so a later call cannot act on the same answer twice.
    v.yes_Clicked = false;
    // screenDismiss is set when a video shown for a hint has closed. While it is set, a yes skips
    // the video and goes straight to the page, even if another video is ready.
    if (services.platform().videoAds.offered() && !v.screenDismiss && video.RequestFilled) {
      // The rest follows the video's closed event.
      services.platform().videoAds.show(*video.interstitialVideoAd);
    } else if (v.screenDismiss || (v.Hint_clicked && !video.RequestFilled)) {
      // Example: on a first hint with no video filled, Hint_clicked is true and RequestFilled
      // false, so the player gets the page without waiting for an ad.
      closeOffer(services);
      openWalkthrough(services);
    }
  } else if (v.no_Clicked) {
    closeOffer(services);
    // Declining brings back the sound that walk_fun stopped.
    services.sound().soundFun_new();
  }
}

void handleInterstitialEvent(Services& services, const VideoEvent& event) {
  VideoState& video = services.video;
  MyVar& v = services.state();
  // Only an ad of the configured zone is kept. An event without an ad, or for another zone, leaves
  // the one already held in place.
  if (event.ad && event.ad->zoneId == kVideoZoneId) video.interstitialVideoAd = event.ad;
  switch (event.type) {
    case VideoEventType::Closed:
      // The ad just closed is spent, so it is marked unfilled before the next one is requested;
      // otherwise a yes could try to show it again.
      video.RequestFilled = false;
      requestVideo(services);
      // Opens the page once per hint: closeOffer clears Hint_clicked and screenDismiss is now set,
      // so a repeated closed event falls through.
      if (v.Hint_clicked && !v.screenDismiss) {
        v.screenDismiss = true;
        closeOffer(services);
        openWalkthrough(services);
      }
      break;
    case VideoEventType::RequestFilled:
      // Counts as filled only with an ad in hand, because playVideo dereferences
      // interstitialVideoAd on the strength of RequestFilled alone.
      if (video.interstitialVideoAd) video.RequestFilled = true;
      break;
    case VideoEventType::RequestNotFilled:
    case VideoEventType::Expiring:
      // Asked again at once; the service answers later, so this is one request per answer.
      // An expired ad can no longer play: showing it would leave the offer open for nothing.
      video.RequestFilled = false;
      requestVideo(services);
      break;
    default:
      debugLog("video: event " + std::to_string(static_cast<int>(event.type)));
      break;
  }
}

}  // namespace sr::services
