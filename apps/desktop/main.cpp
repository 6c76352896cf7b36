// sevenrooms: the game in a desktop window (SDL2). The progress store lives in the user's
// data folder; the window's loop runs until it is closed or the game quits.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "backends/desktop/desktop_platform.h"
#include "backends/desktop/sdl_audio.h"
#include "backends/desktop/sdl_host.h"
#include "backends/desktop/sdl_window.h"
#include "backends/native/picture_folder.h"
#include "content/texts.h"
#include "engine/stage.h"
#include "game/game.h"
#include "shell/language.h"
#include "state/progress.h"

namespace {

constexpr double kRenderSoundsAfterMs = 300;

constexpr const char* kUsage =
    "usage: sevenrooms\n"
    "Plays Seven Rooms in a window. Escape is the back key, F11 switches full screen.\n"
    "The game is saved in $XDG_DATA_HOME/sevenrooms (or ~/.local/share/sevenrooms).\n"
    "The walkthrough, privacy and rating pages open in the browser, read against\n"
    "$SEVENROOMS_PAGES_BASE (by default " SR_PAGES_BASE ").\n";

void keepAwake(bool on) {
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int play() {
  sr::desktop::SdlWindow window("Seven Rooms",
                                sr::desktop::openingWindow(sr::desktop::usableDisplayArea()));
  if (!window.ok()) {
    std::fprintf(stderr, "sevenrooms: %s\n", window.error().c_str());
    return 1;
  }
  sr::desktop::DesktopPlatform platform(sr::kProgressStoreName,
                                        {[&window] { window.minimise(); }, keepAwake},
                                        {[&window](bool on) { window.setKeepProportions(on); },
                                         [&window] { return window.fullScreen(); },
                                         [&window](bool on) { window.setFullScreen(on); }});
  window.sayTurnLine([] { return std::string(sr::content::texts().text("desktop.wider")); });
  if (platform.alreadyOpen()) {
    // One game at a time on one store: the window that has it goes on, this one ends, saying
    // so in the player's language.
    sr::shell::speakPlayersLanguage(platform.platform().locale);
    const std::string line(sr::content::texts().text("store.open"));
    std::fprintf(stderr, "sevenrooms: %s\n", line.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Seven Rooms", line.c_str(), nullptr);
    return 0;
  }
  sr::desktop::SdlAudio audio(platform.sound().mixer());
  sr::Game game(sr::ArtSettings{sr::loadPictures(SR_ART_DIR)});
  sr::Stage stage(game.library(), game.art());
  game.start(stage, platform.platform());
  platform.start();
  // Every sound is rendered once the start-up screen stands still, so no first play waits.
  stage.scheduler().after(kRenderSoundsAfterMs, [&platform] { platform.sound().prepareAll(); });
  sr::desktop::SdlHost(stage, window, platform).run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    std::fputs(kUsage, help ? stdout : stderr);
    return help ? 0 : 2;
  }
  // The game says when the screen stays awake; SDL would keep it awake all the time.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "sevenrooms: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  const int status = play();
  SDL_Quit();
  return status;
}
