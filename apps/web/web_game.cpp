#include "web_game.h"

#include "game/game.h"
#include "platform/stage.h"
#include "platform/web/page_art.h"
#include "platform/web/web_host.h"
#include "platform/web/web_platform.h"
#include "state/progress.h"

namespace sr::web {

void startWebGame() {
  // The art pack arrives before the module runs (web/pictures.js).
  static Game game(ArtSettings{pageArt()});
  static Stage stage(game.library(), game.art());
  static WebHost host(stage);
  static WebPlatform platform(host, kProgressStoreName);
  game.start(stage, platform.platform());
  host.start();
  platform.start();
}

}  // namespace sr::web
