// The ad flows over the headless fakes, case by case from tests/platform/ad_flows.json, the
// table that web/tests/ad_flows.mjs runs against the web page's house ads.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/fake_ads.h"
#include "backends/headless/fake_video_ads.h"
#include "engine/scheduler.h"
#include "test_support.h"

namespace sr {
namespace {

using Lines = std::vector<std::string>;

// The calls made of the fake platforms, and those still waiting for the case's answer step,
// oldest first. A waiting call goes on to its fake, with the outcome of that step, only then,
// so each answer goes to the call the case means, as the browser test's page does.
struct HeldCalls {
  struct Waiting {
    bool banner;
    std::function<void(Outcome)> answer;
  };
  Lines made;
  std::deque<Waiting> waiting;

  void hold(std::string call, bool banner, std::function<void(Outcome)> answer) {
    made.push_back(std::move(call));
    waiting.push_back({banner, std::move(answer)});
  }
  // A banner removed or replaced is never answered.
  void dropBanners() {
    std::erase_if(waiting, [](const Waiting& w) { return w.banner; });
  }
};

class HeldAds final : public FakeAds {
 public:
  HeldAds(AnswerQueue& answers, HeldCalls& calls) : FakeAds(answers, true), calls_(calls) {}

 private:
  void askBanner(int request, BannerSize size) override {
    calls_.dropBanners();
    std::string sizeName = size == BannerSize::Smart ? " smart" : " standard";
    calls_.hold("showBanner " + std::to_string(request) + sizeName, true,
                [this, request, size](Outcome outcome) {
                  bannerScript().push(outcome);
                  FakeAds::askBanner(request, size);
                });
  }
  void dropBanner() override {
    calls_.made.push_back("destroyBanner");
    calls_.dropBanners();
    FakeAds::dropBanner();
  }
  bool askInterstitial(int request, const std::string& unitId) override {
    calls_.hold("loadInterstitial " + std::to_string(request), false,
                [this, request, unitId](Outcome outcome) {
                  interstitialScript().push(outcome);
                  FakeAds::askInterstitial(request, unitId);
                });
    return true;
  }
  void presentInterstitial(int request) override {
    calls_.made.push_back("showInterstitial " + std::to_string(request));
    FakeAds::presentInterstitial(request);
  }

  HeldCalls& calls_;
};

class HeldVideoAds final : public FakeVideoAds {
 public:
  HeldVideoAds(AnswerQueue& answers, HeldCalls& calls)
      : FakeVideoAds(answers, true), calls_(calls) {}

 private:
  bool askVideo(int request, const std::string& zoneId) override {
    calls_.hold("requestVideo " + std::to_string(request), false,
                [this, request, zoneId](Outcome outcome) {
                  script().push(outcome);
                  FakeVideoAds::askVideo(request, zoneId);
                });
    return true;
  }
  void playVideo(int adId) override {
    calls_.made.push_back("showVideo " + std::to_string(adId));
    FakeVideoAds::playVideo(adId);
  }

  HeldCalls& calls_;
};

// Names of the video events, in the order of VideoEventType, as the web demo writes them.
constexpr const char* kVideoEvents[] = {"clicked", "closed", "expiring", "purchase",
                                        "left",    "opened", "filled",   "notFilled"};

// One case's world: the two flows over the held fakes, with what their handlers got.
class Case {
 public:
  Case() {
    answers_.attach(clock_);
    auto kind = [](AdKind k) { return k == AdKind::Banner ? " banner" : " interstitial"; };
    ads_.onReceived([this, kind](AdKind k) { game.push_back("received" + std::string(kind(k))); });
    ads_.onFailed([this, kind](AdKind k, const std::string&) {
      game.push_back("failed" + std::string(kind(k)));
    });
    ads_.onPresented([this] { game.push_back("presented"); });
    ads_.onDismissed([this] { game.push_back("dismissed"); });
    video_.configure({}, "demo", {"hint"});
    video_.onEvent([this](const VideoEvent& e) {
      std::string line = std::string("video ") + kVideoEvents[static_cast<int>(e.type)];
      if (e.ad) line += " " + std::to_string(e.ad->id);
      if (e.zoneId) line += " " + *e.zoneId;
      game.push_back(line);
    });
    auto cover = [this](bool on) { game.push_back(on ? "cover on" : "cover off"); };
    ads_.onCover(cover);
    video_.onCover(cover);
  }

  // Runs one step of the table; a failure names the step.
  void step(const std::string& line) {
    std::istringstream in(line);
    std::string verb, arg;
    in >> verb >> arg;
    if (verb == "interstitial") {
      game.push_back(ads_.loadInterstitial("demo", arg == "show") ? "load asked" : "load refused");
    } else if (verb == "showInterstitial") {
      ads_.showInterstitial();
    } else if (verb == "banner") {
      ads_.showBanner(arg == "standard" ? BannerSize::Standard : BannerSize::Smart);
    } else if (verb == "nobanner") {
      ads_.destroyBanner();
    } else if (verb == "video") {
      video_.request(arg);
    } else if (verb == "showVideo") {
      video_.show(VideoAd{std::stoi(arg), "hint"});
    } else if (verb == "fill" || verb == "fail") {
      ASSERT_FALSE(calls.waiting.empty()) << "no platform call waits for an answer";
      auto call = std::move(calls.waiting.front());
      calls.waiting.pop_front();
      call.answer(verb == "fill" ? Outcome::Fill : Outcome::Fail);
      clock_.advanceBy(millis(kFakeAnswerMs));
    } else if (verb == "close") {
      ASSERT_TRUE(ads_.dismiss() || video_.dismiss()) << "no ad on screen";
    } else if (verb == "answer") {
      std::string number;
      in >> number;
      answer(arg, std::stoi(number), codeOf(arg, in));
    } else {
      FAIL() << "unknown step";
    }
  }

  Lines game;
  HeldCalls calls;
  test::LogCapture log;

 private:
  // The engine's number of the answer named by the rest of `in` (a name, or a number).
  static int codeOf(const std::string& kind, std::istringstream& in) {
    static const std::map<std::string, int> kAd{
        {"received", 0}, {"failed", 1}, {"presented", 2}, {"dismissed", 3}};
    static const std::map<std::string, int> kVideo{
        {"filled", 0}, {"notFilled", 1}, {"opened", 2}, {"closed", 3}};
    std::string word;
    in >> word;
    const auto& names = kind == "video" ? kVideo : kAd;
    auto it = names.find(word);
    return it != names.end() ? it->second : std::stoi(word);
  }

  void answer(const std::string& kind, int number, int code) {
    if (kind == "banner") {
      ads_.bannerAnswer(number, static_cast<AdAnswer>(code), "");
    } else if (kind == "interstitial") {
      ads_.interstitialAnswer(number, static_cast<AdAnswer>(code), "");
    } else {
      video_.answer(number, static_cast<VideoAnswer>(code));
    }
  }

  Scheduler clock_;
  AnswerQueue answers_;
  HeldAds ads_{answers_, calls};
  HeldVideoAds video_{answers_, calls};
};

TEST(AdFlows, EveryCaseOfTheTableOverTheHeadlessFakes) {
  std::ifstream file(std::string(SR_REPO_DIR) + "/tests/platform/ad_flows.json");
  ASSERT_TRUE(file) << "no table of cases";
  nlohmann::json table = nlohmann::json::parse(file);
  ASSERT_FALSE(table["cases"].empty());
  for (const auto& c : table["cases"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    Case world;
    for (const auto& step : c["steps"]) {
      SCOPED_TRACE(step.get<std::string>());
      world.step(step.get<std::string>());
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_EQ(world.game, c["game"].get<Lines>());
    EXPECT_EQ(world.calls.made, c["platform"].get<Lines>());
    long ignored =
        std::count_if(world.log.lines.begin(), world.log.lines.end(),
                      [](const std::string& l) { return l.find(" ignored: ") != l.npos; });
    EXPECT_EQ(ignored, c["ignored"].get<long>()) << ::testing::PrintToString(world.log.lines);
  }
}

}  // namespace
}  // namespace sr
