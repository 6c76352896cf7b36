// The web entry: builds the game (or, with the URL parameter `?demo`, the engine demo) and
// the web platform, and hands the stage to the browser host. main() returns at once; the
// page's animation frames and events drive everything after that.
#include <emscripten.h>

#include "demo/demo_scene.h"
#include "demo_services.h"
#include "game/game.h"
#include "platform/stage.h"
#include "platform/web/page_art.h"
#include "platform/web/web_host.h"
#include "platform/web/web_platform.h"
#include "state/progress.h"

EM_JS(int, sr_js_demo_requested, (),
      { return new URLSearchParams(location.search).has('demo') ? 1 : 0; });

namespace {

// The localStorage item that holds the progress store.
constexpr const char* kStoreName = sr::kProgressStoreName;

// Everything lives as long as the page: the runtime stays up after main() returns.
void startDemo() {
  static sr::Library library;
  static sr::ArtRegistry art;
  sr::buildDemoScene(library, art);
  static sr::Stage stage(library, art);
  stage.setRoot("demo", "demo");
  static sr::web::WebHost host(stage);
  static sr::web::WebPlatform platform(host, kStoreName);
  sr::web::attachDemoServices(platform.platform());
  host.start();
  platform.start();
}

void startGame() {
  // The art pack arrives before the module runs (web/pictures.js).
  static sr::Game game(sr::ArtSettings{sr::web::pageArt()});
  static sr::Stage stage(game.library(), game.art());
  static sr::web::WebHost host(stage);
  static sr::web::WebPlatform platform(host, kStoreName);
  game.start(stage, platform.platform());
  host.start();
  platform.start();
}

}  // namespace

int main() {
  if (sr_js_demo_requested()) {
    startDemo();
  } else {
    startGame();
  }
  return 0;
}
