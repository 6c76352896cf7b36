// The web entry: builds the scene and hands the stage to the browser host. main() returns
// at once; the page's animation frames and pointer events drive everything after that.
#include "demo/demo_scene.h"
#include "platform/stage.h"
#include "platform/web/web_host.h"

int main() {
  // Alive for the whole page: the runtime stays up after main() returns.
  static sr::Library library;
  static sr::ArtRegistry art;
  sr::buildDemoScene(library, art);
  static sr::Stage stage(library, art);
  stage.setRoot("demo", "demo");
  static sr::web::WebHost host(stage);
  host.start();
  return 0;
}
