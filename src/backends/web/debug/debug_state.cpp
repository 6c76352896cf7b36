/*
 * Assembles JSON text for the debug hooks from the running stage and platform, and puts values
 * into the store for them. debugState walks the whole view tree, while viewPoint goes from a path
 * to a point and viewAt from a point to a path. The stage comes from the host passed in but the
 * platform from currentPlatform(), which may be null and is checked before use.
 */
#include "backends/web/debug/debug_state.h"

#include "backends/web/debug/recent_log.h"
#include "backends/web/web_platform.h"
#include "engine/json.h"

namespace sr::web {

namespace {
using json::number;
using json::quote;

std::string flag(bool on) { return on ? "true" : "false"; }

// Appends the view, then its descendants depth first, so a parent comes before its children. `out`
// must already hold the opening bracket: its last character decides the comma, none after `[` and
// one after a finished `}`.
void addViews(const View& v, const std::string& parentPath, std::string& out) {
  std::string path = parentPath.empty() ? v.name() : parentPath + "/" + v.name();
  if (out.back() != '[') out += ',';
  out += "{\"path\":" + quote(path) + ",\"frame\":" + std::to_string(v.currentFrame()) +
         ",\"label\":" + quote(v.currentLabel()) + ",\"visible\":" + flag(v.visible) +
         ",\"x\":" + number(v.x) + ",\"y\":" + number(v.y) + ",\"alpha\":" + number(v.alpha) +
         ",\"text\":" + quote(v.text) + "}";
  for (const auto& child : v.children()) addViews(*child, path, out);
}

std::string error(const std::string& message) { return "{\"error\":" + quote(message) + "}"; }

std::string services(WebPlatform& p) {
  return "{\"active\":" + flag(p.lifecycle().active()) +
         ",\"ended\":" + flag(p.lifecycle().ended()) +
         ",\"store\":" + encodeRecord(p.store().record()) +
         ",\"banner\":" + flag(p.ads().banner().has_value()) +
         ",\"interstitial\":" + flag(p.ads().interstitialOnScreen()) +
         ",\"video\":" + flag(p.videoAds().playing()) + "}";
}

std::string lines(const std::deque<std::string>& log) {
  std::string out = "[";
  for (const std::string& line : log) {
    if (out.size() > 1) out += ',';
    out += quote(line);
  }
  return out + "]";
}
}  // namespace

std::string debugState(WebHost& host) {
  Stage& stage = host.stage();
  std::string views = "[";
  if (stage.root()) addViews(*stage.root(), "", views);
  views += "]";
  std::string state = "{\"timeMs\":" + number(stage.scheduler().nowMs()) +
                      ",\"presented\":" + std::to_string(host.presented()) +
                      ",\"recorded\":" + std::to_string(host.recorded()) +
                      ",\"loopFrames\":" + std::to_string(host.loopFrames()) +
                      ",\"locked\":" + flag(stage.inputLocked()) + ",\"views\":" + views +
                      ",\"log\":" + lines(recentLog());
  if (WebPlatform* platform = currentPlatform()) state += ",\"services\":" + services(*platform);
  return state + "}";
}

std::string viewPoint(WebHost& host, std::string_view path) {
  Stage& stage = host.stage();
  if (!stage.root()) return error("no scene");
  std::vector<View*> found = stage.root()->findAll(path);
  if (found.empty()) return error("no view " + std::string(path));
  // An ambiguous path is refused rather than settled by taking the first match, so a test cannot
  // press the wrong view unnoticed.
  if (found.size() > 1) return error("more than one view " + std::string(path));
  double x = 0, y = 0;
  if (!stage.reachablePoint(*found.front(), x, y)) {
    return error("view " + std::string(path) + " cannot be reached");
  }
  return "{\"x\":" + number(x) + ",\"y\":" + number(y) + "}";
}

std::string viewAt(WebHost& host, double x, double y) {
  const View* v = host.stage().hitTest(x, y);
  std::string path;
  // Climbs from the view that was hit to the root, putting each name in front: `c` inside `b`
  // inside `a` grows from `c` to `b/c` to `a/b/c`. With no hit the loop does not run and the path
  // stays empty.
  for (; v; v = v->parent()) path = v->name() + (path.empty() ? "" : "/" + path);
  return "{\"path\":" + quote(path) + "}";
}

std::string debugStorePut(std::string_view record) {
  WebPlatform* platform = currentPlatform();
  if (!platform) return "not started";
  std::string why;
  // The whole record is decoded before the first put, so a malformed one leaves the store as it
  // was.
  auto values = decodeRecord(record, why);
  if (!values) return why;
  for (auto& [key, value] : *values) platform->store().put(key, std::move(value));
  return "";
}

}  // namespace sr::web
