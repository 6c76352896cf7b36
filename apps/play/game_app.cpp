// The runner's app: the game, with its state paths and commands.
#include <algorithm>
#include <array>
#include <string_view>

#include "arguments.h"
#include "clue_commands.h"
#include "driver.h"
#include "game/game.h"
#include "inventory_commands.h"
#include "platform/memory_store.h"
#include "play_app.h"
#include "room_commands.h"
#include "service_commands.h"
#include "services/walkthrough_place.h"
#include "state/progress.h"
#include "store_json.h"

namespace sr::play {

namespace {

using nlohmann::json;

// The key list is built on the first call and kept. It decides whether a saved field is shown
// under "Ads." or "MyVar.".
bool isShellKey(const std::string& key) {
  static const std::vector<std::string> keys = shellRecordKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The command names and the view each one taps.
struct TapCommand {
  std::string_view name;
  const char* view;
};
constexpr std::array<TapCommand, 4> kTapCommands{{
    {"right", "Right_btn"},
    {"left", "Left_btn"},
    {"menu", "menubtn"},
    {"menuclose", "menuclose_btn"},
}};

class GameApp final : public PlayApp {
 public:
  GameApp(Platform& platform, const ArtSettings& art) : platform_(platform), game_(art) {
    // By now game_ and stage_ are both built, since members are initialised before the
    // constructor's body runs.
    game_.start(stage_, platform);
  }
  Stage& stage() override { return stage_; }
  const MyVar& progress() override { return game_.state(); }

  std::optional<json> state(const std::string& path) override {
    if (path == "screen") return screen();
    if (path == "popup") return popup();
    if (path == "walkthrough") return walkthrough();
    for (auto [prefix, group] : {std::pair{"MyVar.", &GameApp::myVar}, {"Ads.", &GameApp::ads}}) {
      std::string_view p(prefix);
      if (!path.starts_with(p)) continue;
      json all = (this->*group)();
      std::string rest = path.substr(p.size());
      size_t dot = rest.find('.');
      auto it = all.find(rest.substr(0, dot));
      if (it == all.end()) return std::nullopt;
      if (dot == std::string::npos) return *it;
      return element(*it, rest.substr(dot + 1));
    }
    return serviceState(path, platform_);
  }

  json dump() override {
    json out = {{"screen", screen()},
                {"popup", popup()},
                {"walkthrough", walkthrough()},
                {"MyVar", myVar()},
                {"Ads", ads()}};
    out.update(serviceDump(platform_));
    return out;
  }

  bool command(const std::string& name, const std::vector<std::string>& args,
               Driver& driver) override {
    // The groups are tried in turn, and a false result means only that the name is not theirs. Bad
    // arguments throw instead, so a failed command never falls through to the next group.
    for (const TapCommand& c : kTapCommands) {
      if (c.name != name) continue;
      if (!args.empty()) throw CommandError("'" + name + "' takes 0 argument(s)");
      driver.tap(driver.reachable(c.view));
      return true;
    }
    if (clueCommand(name, args, driver)) return true;
    if (inventoryCommand(name, args, game_.bar(), driver)) return true;
    if (roomCommand(name, args, shell(), driver)) return true;
    return serviceCommand(name, args, platform_);
  }

 private:
  sr::shell::Ads& shell() { return game_.shell(); }

  json screen() {
    std::string label = shell().screenLabel();
    // A screen without a label is reported by its frame number, so the value can be a string or a
    // number.
    if (label.empty()) return shell().view().currentFrame();
    return label;
  }

  json popup() {
    View* p = shell().view().child("popUp");
    // A missing popup reads as false, not as an error.
    return p && p->visible;
  }

  // The walkthrough page's address as the hint would open it now, worked out from the record
  // saved and read back, as a later run would have it.
  json walkthrough() {
    MemoryStore record;
    saveFun(record, game_.state(), shell().saved(), true);
    MyVar read;
    ShellRecord readShell;
    loadFun(record, read, readShell);
    return services::walkthroughAddress(services::walkthroughPlace(read));
  }

  // Every saved field through the saved record, then the fields it leaves out.
  json saved(bool shellKeys) {
    // The game's own save routine fills a temporary store, so the fields appear here as they would
    // be saved, without touching the player's store.
    MemoryStore record;
    saveFun(record, game_.state(), shell().saved(), true);
    json out = json::object();
    for (const std::string& key : record.keys()) {
      // Each key passes for just one value of shellKeys, so myVar() and ads() split the record
      // with no overlap.
      if (isShellKey(key) == shellKeys) out[key] = toJson(*record.get(key));
    }
    return out;
  }

  json myVar() {
    json out = saved(false);
    const MyVar& v = game_.state();
    // These are read straight from the live state and replace a saved field of the same name.
    out.update({{"monopen", v.monopen},
                {"monVal", v.monVal},
                {"Hint_clicked", v.Hint_clicked},
                {"yes_Clicked", v.yes_Clicked},
                {"no_Clicked", v.no_Clicked},
                {"screenDismiss", v.screenDismiss},
                {"pause_clicked", v.pause_clicked}});
    return out;
  }

  json ads() {
    json out = saved(true);
    sr::shell::Ads& a = shell();
    out.update({{"once", a.once()},
                {"gametimeStart", a.clock().gametimeStart()},
                {"gametimePause", a.clock().gametimePause()},
                {"timedeactive", a.clock().timedeactive()},
                {"bg_mut", a.sound().bg_mut()},
                {"ef_mut", a.sound().ef_mut()},
                {"Rstr", a.Rstr()},
                {"Tstr", a.Tstr()}});
    out.update(serviceFields(game_.services()));
    return out;
  }

  // A list of 3 entries accepts 0 to 2. Negative, non-numeric or larger indexes give nothing, and
  // so does a deeper path such as "2.1", because the whole text must be a number.
  static std::optional<json> element(const json& list, const std::string& index) {
    std::optional<long long> i = parseWhole(index);
    if (!list.is_array() || !i || *i < 0 || *i >= static_cast<long long>(list.size())) {
      return std::nullopt;
    }
    return list[static_cast<std::size_t>(*i)];
  }

  Platform& platform_;
  // Has to stay above stage_, whose initialiser asks the game for its library and art; in the
  // reverse order it would use an object not yet built.
  Game game_;
  Stage stage_{game_.library(), game_.art()};
};

}  // namespace

std::unique_ptr<PlayApp> startApp(Platform& platform, const ArtSettings& art) {
  return std::make_unique<GameApp>(platform, art);
}

}  // namespace sr::play
