#include "web_game.h"

#include "backends/web/page_art.h"
#include "backends/web/web_host.h"
#include "backends/web/web_platform.h"
#include "engine/stage.h"
#include "game/game.h"
#include "state/progress.h"

namespace sr::web {

void startWebGame() {
  // The art pack arrives before the module runs (web/pictures.js).
  static Game game(ArtSettings{pageArt()});
  static Stage stage(game.library(), game.art());
  static WebHost host(stage);
  static WebPlatform platform(host, kProgressStoreName);
  // The page's sound worker renders the game's sounds: this module carries no synthesizer.
  game.start(stage, platform.platform(), registerGameSoundNames);
  host.start();
  platform.start();
}

}  // namespace sr::web
