// The web entry of the debug build: the same game with the debug hooks (web/debug/hooks.js)
// and the last lines of the debug log kept for them, or, with the URL parameter `?demo`, the
// engine demo with its trial of the platform services.
#include <emscripten.h>

#include "backends/web/debug/recent_log.h"
#include "backends/web/web_host.h"
#include "backends/web/web_platform.h"
#include "demo/demo_scene.h"
#include "demo_services.h"
#include "engine/stage.h"
#include "state/progress.h"
#include "web_game.h"

EM_JS(int, sr_js_demo_requested, (),
      { return new URLSearchParams(location.search).has('demo') ? 1 : 0; });

namespace {

// Everything lives as long as the page: the runtime stays up after main() returns.
void startDemo() {
  static sr::Library library;
  static sr::ArtRegistry art;
  sr::buildDemoScene(library, art);
  static sr::Stage stage(library, art);
  stage.setRoot("demo", "demo");
  static sr::web::WebHost host(stage);
  static sr::web::WebPlatform platform(host, sr::kProgressStoreName);
  sr::web::attachDemoServices(platform.platform());
  host.start();
  platform.start();
}

}  // namespace

int main() {
  sr::web::keepRecentLog();
  if (sr_js_demo_requested()) {
    startDemo();
  } else {
    sr::web::startWebGame();
  }
  return 0;
}
