// The web entry: builds the scene and the web platform and hands the stage to the browser
// host. main() returns at once; the page's animation frames and events drive everything after.
#include "demo/demo_scene.h"
#include "demo_services.h"
#include "platform/stage.h"
#include "platform/web/web_host.h"
#include "platform/web/web_platform.h"

namespace {
// The localStorage item that holds the progress store.
constexpr const char* kStoreName = "qmtvbr83sk27";
}  // namespace

int main() {
  // Alive for the whole page: the runtime stays up after main() returns.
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
  return 0;
}
