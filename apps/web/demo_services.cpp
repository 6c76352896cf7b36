/*
 * Links one-line text commands and log output to the platform services. attachDemoServices stores
 * a pointer to the platform, registers the game's sounds, then subscribes handlers that turn
 * service events into log lines through note. Later calls of sr_demo_service pass their line to
 * command, which splits it and calls the matching service. The stored pointer joins the two
 * halves, so a request that comes before attachDemoServices has run returns 0.
 */
#include "demo_services.h"

#include <emscripten.h>

#include <charconv>
#include <string>

#include "backends/web/web_host.h"
#include "engine/log.h"
#include "game/game_sounds.h"

namespace sr::web {

namespace {

// Null until attachDemoServices runs. It does not own the platform, which must outlive every later
// request.
Platform* demo = nullptr;

void note(const std::string& event) { debugLog("demo: " + event); }

// Names of the video events, in the order of VideoEventType.
constexpr const char* kVideoEventNames[] = {"clicked", "closed", "expiring", "purchase",
                                            "left",    "opened", "filled",   "notFilled"};

const char* kindName(AdKind kind) { return kind == AdKind::Banner ? "banner" : "interstitial"; }

void attachLifecycle(Lifecycle& lifecycle, Network& network) {
  lifecycle.onActivate([] { note("activate"); });
  lifecycle.onDeactivate([] { note("deactivate"); });
  lifecycle.onDisplayActivate([] { note("displayActivate"); });
  lifecycle.onInvoke([] { note("invoke"); });
  lifecycle.onKeyDown([](KeyEvent& key) {
    note("key " + std::to_string(key.code));
    // Only the back key is cancelled; other keys are just logged.
    if (key.code == kBackKey) key.cancel();
  });
  // The handler holds `network` by reference, so the network must outlive it. Each change logs the
  // whole list again, one name and state per interface.
  network.onChange([&network] {
    std::string line = "network";
    for (const NetworkInterface& i : network.interfaces()) {
      line += " " + i.name + (i.active ? " on" : " off");
    }
    note(line);
  });
}

void attachAds(Platform& p) {
  p.ads.onReceived([](AdKind kind) { note(std::string("received ") + kindName(kind)); });
  p.ads.onFailed([](AdKind kind, const std::string& reason) {
    note(std::string("failed ") + kindName(kind) + " " + reason);
  });
  p.ads.onPresented([] { note("presented"); });
  p.ads.onDismissed([] { note("dismissed"); });
  p.videoAds.configure({}, "demo", {"hint"});
  p.videoAds.onEvent([](const VideoEvent& e) {
    // The enum value is the index into kVideoEventNames, so a type added or moved in
    // VideoEventType needs the same change there.
    std::string line = std::string("video ") + kVideoEventNames[static_cast<int>(e.type)];
    if (e.ad) line += " " + std::to_string(e.ad->id);
    if (e.zoneId) line += " " + *e.zoneId;
    note(line);
  });
  p.rating.setUp({.appId = "demo",
                  .title = "Enjoying the demo?",
                  .message = "Tell us what you think.",
                  .rateButton = "Rate",
                  .laterButton = "Later",
                  .neverButton = "Never"});
  p.rating.onRated([] { note("rated"); });
  p.rating.onDeclined([] { note("declined"); });
  p.rating.onNeverRate([] { note("never"); });
  p.rating.onDisplayed([] { note("displayed"); });
  p.rating.onNotDisplayed([] { note("notDisplayed"); });
}

// One request of a service; false for an unknown command.
bool command(Platform& p, std::string_view line) {
  auto space = line.find(' ');
  // Only the first space splits: "open a b" gives the argument "a b". Without a space, substr
  // takes the whole line as the verb and the argument stays empty.
  std::string verb(line.substr(0, space));
  std::string arg(space == std::string_view::npos ? "" : line.substr(space + 1));
  if (verb == "banner") {
    // Any argument but "standard", even none, asks for the Smart banner.
    p.ads.showBanner(arg == "standard" ? BannerSize::Standard : BannerSize::Smart);
  } else if (verb == "nobanner") {
    p.ads.destroyBanner();
  } else if (verb == "interstitial") {
    // A refused load is only logged: the command still counts as known and returns true.
    note(std::string("load ") +
         (p.ads.loadInterstitial("demo", arg == "show") ? "asked" : "refused"));
  } else if (verb == "showInterstitial") {
    p.ads.showInterstitial();
  } else if (verb == "video") {
    p.videoAds.request(arg);
  } else if (verb == "showVideo") {
    int id = 0;
    // An argument that does not start with a number, or one too large for int, is answered like an
    // unknown command.
    if (std::from_chars(arg.data(), arg.data() + arg.size(), id).ec != std::errc()) return false;
    p.videoAds.show(VideoAd{id, "hint"});
  } else if (verb == "rating") {
    p.rating.showPrompt();
  } else if (verb == "open") {
    p.browser.open(arg);
  } else if (verb == "play") {
    p.sound.play(arg);
  } else if (verb == "loop") {
    p.sound.playLoop(arg);
  } else if (verb == "stopAll") {
    p.sound.stopAll(Stop::Fade);
  } else if (verb == "awake") {
    p.lifecycle.keepScreenAwake(arg == "on");
  } else if (verb == "quit") {
    p.lifecycle.quit();
  } else {
    return false;
  }
  return true;
}

}  // namespace

void attachDemoServices(Platform& platform) {
  demo = &platform;
  registerGameSounds(platform.sound);
  attachLifecycle(platform.lifecycle, platform.network);
  attachAds(platform);
}

}  // namespace sr::web

// Returns 1 when the command was known. Wakes the host's loop, as every page event does.
extern "C" EMSCRIPTEN_KEEPALIVE int sr_demo_service(const char* line) {
  using sr::web::demo;
  if (auto* host = sr::web::currentHost()) host->stir();
  // The null test comes first, so `demo` is dereferenced only once it is set.
  return demo && sr::web::command(*demo, line) ? 1 : 0;
}
