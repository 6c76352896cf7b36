/*
 * Routes one script command to the headless service it concerns and reads back what was asked of
 * those services. serviceCommand picks a handler by name; the handler checks the words, then
 * either sets a coming answer or makes an event happen at once. serviceDump gathers the platform's
 * paths into one JSON object and serviceState looks up a single path in it, so the two agree. The
 * fakes hold the state and nothing is kept here between calls. Malformed words end in a
 * CommandError.
 */
#include "service_commands.h"

#include <array>
#include <string_view>
#include <utility>

#include "arguments.h"
#include "backends/headless/headless_platform.h"
#include "driver.h"
#include "services/ad_break.h"
#include "services/advertising.h"
#include "services/connectivity.h"
#include "services/hint_video.h"

namespace sr::play {

namespace {

using nlohmann::json;

// The cast goes through a pointer because a failed pointer cast gives null, which can be reported
// as a CommandError; a failed reference cast would throw std::bad_cast instead.
template <class Fake, class Service>
Fake& fake(Service& service) {
  auto* f = dynamic_cast<Fake*>(&service);
  if (!f) throw CommandError("the platform's services are not the scriptable ones");
  return *f;
}

// Matches the whole word, case included. `usage` serves only the error text.
template <class T, size_t N>
T parse(const std::array<std::pair<std::string_view, T>, N>& names, const std::string& word,
        const std::string& usage) {
  for (const auto& [name, value] : names) {
    if (name == word) return value;
  }
  throw CommandError("expected " + usage + ", not '" + word + "'");
}

constexpr std::array<std::pair<std::string_view, Outcome>, 3> kOutcomes{
    {{"fill", Outcome::Fill}, {"fail", Outcome::Fail}, {"refuse", Outcome::Refuse}}};
constexpr std::array<std::pair<std::string_view, RatingAnswer>, 3> kAnswers{
    {{"rate", RatingAnswer::Rate}, {"later", RatingAnswer::Later}, {"never", RatingAnswer::Never}}};

// `WORD [always]` from args[at]: the next answer, or every answer from now on.
template <class T, size_t N>
void script(Script<T>& s, const std::array<std::pair<std::string_view, T>, N>& names,
            const std::vector<std::string>& args, size_t at, const std::string& usage) {
  // With at = 1, `banner fail` has 2 words and sets one answer, `banner fail always` has 3 and
  // sets the default, and `banner fail twice` is rejected. The size test comes first so that
  // args[at + 1] exists when it is read.
  bool always = args.size() == at + 2 && args[at + 1] == "always";
  if (args.size() != at + 1 && !always) throw CommandError("usage: " + usage + " [always]");
  // Parsed before the script is touched, so an unknown word leaves the answers as they were.
  T value = parse(names, args[at], usage);
  if (always) {
    s.setDefault(value);
  } else {
    s.push(value);
  }
}

void adsCommand(const std::vector<std::string>& args, FakeAds& ads) {
  const std::string usage = "ads interstitial|banner fill|fail|refuse";
  // Must precede the reads of args[0]. A lone `ads banner` passes here and is refused by the word
  // count in script().
  if (args.empty()) throw CommandError("usage: " + usage);
  if (args[0] == "interstitial") {
    script(ads.interstitialScript(), kOutcomes, args, 1, usage);
  } else if (args[0] == "banner") {
    script(ads.bannerScript(), kOutcomes, args, 1, usage);
  } else {
    throw CommandError("usage: " + usage);
  }
}

void videoCommand(const std::vector<std::string>& args, FakeVideoAds& video) {
  // `close` and `expire` act at once and must stand alone: `video close always` falls through to
  // script(), where parse() rejects `close` as an outcome.
  if (args.size() == 1 && args[0] == "close") {
    video.dismiss();
  } else if (args.size() == 1 && args[0] == "expire") {
    video.expire();
  } else {
    script(video.script(), kOutcomes, args, 0, "video fill|fail|refuse|close|expire");
  }
}

void keyCommand(const std::vector<std::string>& args, FakeLifecycle& app) {
  if (args.size() != 1) throw CommandError("usage: key back|CODE");
  if (args[0] == "back") {
    app.pressKey(kBackKey);
    return;
  }
  // `back` was handled above because it is not a number. The bounds passed are 0 and 1048576.
  app.pressKey(wholeNumber("key", args[0], 0, 1 << 20, "a key code"));
}

std::string lastCall(const CallLog& log) {
  // back() on an empty list is undefined, so a service not yet asked gives "".
  return log.calls().empty() ? std::string() : log.calls().back();
}

}  // namespace

// False means only that the name is unknown; a known name with wrong words throws instead.
bool serviceCommand(const std::string& name, const std::vector<std::string>& args,
                    Platform& platform) {
  if (name == "ads") {
    adsCommand(args, fake<FakeAds>(platform.ads));
  } else if (name == "video") {
    videoCommand(args, fake<FakeVideoAds>(platform.videoAds));
  } else if (name == "rating") {
    script(fake<FakeRating>(platform.rating).script(), kAnswers, args, 0,
           "rating rate|later|never");
  } else if (name == "key") {
    keyCommand(args, fake<FakeLifecycle>(platform.lifecycle));
  } else if (name == "invoke") {
    if (!args.empty()) throw CommandError("'invoke' takes 0 argument(s)");
    fake<FakeLifecycle>(platform.lifecycle).invoke();
  } else {
    return false;
  }
  return true;
}

// Reads the game's own service objects, not the fakes, so it works on any platform.
json serviceFields(const services::Services& services) {
  return {{"adStatus", services.breaks.adStatus},
          {"ftxt", services.advert.ftxt},
          {"RequestFilled", services.video.RequestFilled},
          {"hasWifi", services.net.hasWifi}};
}

json serviceDump(Platform& platform) {
  auto& ads = fake<FakeAds>(platform.ads);
  auto& video = fake<FakeVideoAds>(platform.videoAds);
  auto& rating = fake<FakeRating>(platform.rating);
  auto& app = fake<FakeLifecycle>(platform.lifecycle);
  std::string banner = "none";
  if (ads.banner()) banner = *ads.banner() == BannerSize::Smart ? "smart" : "standard";
  // On screen is tested before ready, so an ad that is both reads as "shown".
  std::string interstitial = ads.interstitialOnScreen() ? "shown"
                             : ads.interstitialReady()  ? "ready"
                                                        : "none";
  // The dots are part of flat keys, not nesting; serviceState relies on this to find a whole path
  // with one lookup.
  json out = {{"banner", banner},
              {"interstitial", interstitial},
              {"video", video.playing() ? "playing" : "none"},
              {"rating.launches", rating.launches()},
              {"app.quit", app.quitRequested()},
              {"app.awake", app.keptAwake()},
              {"display.keepProportions", platform.display.keepsProportions()},
              {"display.fullScreen", platform.display.fullScreen()}};
  // Only the first pair spells out its type; the others are built to match it, each fake
  // converting to its CallLog.
  for (auto [service, log] : {std::pair<const char*, const CallLog*>{"ads", &ads},
                              {"video", &video},
                              {"rating", &rating}}) {
    std::string path = std::string("asked.") + service;
    out[path] = lastCall(*log);
    out[path + ".count"] = log->calls().size();
  }
  return out;
}

std::optional<json> serviceState(const std::string& path, Platform& platform) {
  json all = serviceDump(platform);
  auto it = all.find(path);
  // A path whose value is "" or null is still found; nothing is returned only for a path that the
  // dump lacks.
  if (it == all.end()) return std::nullopt;
  return *it;
}

}  // namespace sr::play
