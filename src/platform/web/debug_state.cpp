/*
 * Reports on the running host by building nlohmann JSON values and dumping them to text. The full
 * state gathers the view tree, the clock, the input lock and the recent log, and adds services
 * only when a platform exists. Other calls find a reachable point for a path, name the view at a
 * point, or put values into the store.
 */
#include "platform/web/debug_state.h"

#include <nlohmann/json.hpp>

#include "platform/web/web_log.h"
#include "platform/web/web_platform.h"

namespace sr::web {

namespace {
void addViews(const View& v, const std::string& parentPath, nlohmann::json& out) {
  std::string path = parentPath.empty() ? v.name() : parentPath + "/" + v.name();
  // A list of pairs that each begin with a string becomes a JSON object. Parents and children go
  // into the same array, so the result is flat.
  out.push_back({{"path", path},
                 {"frame", v.currentFrame()},
                 {"label", v.currentLabel()},
                 {"visible", v.visible},
                 {"x", v.x},
                 {"y", v.y},
                 {"alpha", v.alpha},
                 {"text", v.text}});
  for (const auto& child : v.children()) addViews(*child, path, out);
}

std::string error(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

nlohmann::json services(WebPlatform& p) {
  return {{"active", p.lifecycle().active()},
          {"ended", p.lifecycle().ended()},
          {"store", nlohmann::json::parse(encodeRecord(p.store().record()))},
          {"banner", p.ads().bannerShown()},
          {"interstitial", p.ads().interstitialOnScreen()},
          {"video", p.videoAds().playing()}};
}
}  // namespace

std::string debugState(WebHost& host) {
  Stage& stage = host.stage();
  // An explicit array, so that a stage without a root reports [] and not null.
  nlohmann::json views = nlohmann::json::array();
  if (stage.root()) addViews(*stage.root(), "", views);
  nlohmann::json state{{"timeMs", stage.scheduler().nowMs()},
                       {"presented", host.presented()},
                       {"locked", stage.inputLocked()},
                       {"views", std::move(views)},
                       {"log", recentLog()}};
  if (WebPlatform* platform = currentPlatform()) state["services"] = services(*platform);
  // Compact output. Invalid UTF-8 in a name, text or log line is replaced, where the default
  // handler would throw and lose the whole report.
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string viewPoint(WebHost& host, std::string_view path) {
  Stage& stage = host.stage();
  if (!stage.root()) return error("no scene");
  std::vector<View*> found = stage.root()->findAll(path);
  if (found.empty()) return error("no view " + std::string(path));
  // Partial paths can match in several places, so an ambiguous one is refused.
  if (found.size() > 1) return error("more than one view " + std::string(path));
  double x = 0, y = 0;
  if (!stage.reachablePoint(*found.front(), x, y)) {
    return error("view " + std::string(path) + " cannot be reached");
  }
  return nlohmann::json{{"x", x}, {"y", y}}.dump();
}

std::string viewAt(WebHost& host, double x, double y) {
  const View* v = host.stage().hitTest(x, y);
  std::string path;
  // Names are put in front while climbing, so the root's comes first.
  for (; v; v = v->parent()) path = v->name() + (path.empty() ? "" : "/" + path);
  return nlohmann::json{{"path", path}}.dump();
}

std::string debugStorePut(std::string_view record) {
  WebPlatform* platform = currentPlatform();
  if (!platform) return "not started";
  std::string why;
  // Decoding finishes before the first put, so a bad record stores nothing.
  auto values = decodeRecord(record, why);
  if (!values) return why;
  for (auto& [key, value] : *values) platform->store().put(key, std::move(value));
  return "";
}

}  // namespace sr::web
