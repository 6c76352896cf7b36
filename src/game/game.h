#pragma once
// The game: every symbol and art of it, its state store, and the start of a run on a stage.
//
//   Game game;
//   Stage stage(game.library(), game.art());
//   ... make the platform on stage.scheduler() ...
//   game.start(stage, platform);   // the shell on its start-up screen

#include "art/game_art.h"
#include "engine/art.h"
#include "engine/shared_fn.h"
#include "engine/stage.h"
#include "engine/symbol.h"
#include "game/areas.h"
#include "game/game_sounds.h"
#include "platform/platform.h"
#include "shell/ads.h"
#include "state/my_var.h"

namespace sr {

class Game {
 public:
  explicit Game(const ArtSettings& art = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Library& library() { return library_; }
  ArtRegistry& art() { return art_; }

  // Starts the app on a stage made from this game's library and art: MyVar at its defaults on
  // the platform's progress store, the sounds registered by `registerSounds`, a new shell on its
  // start-up screen. Starting again ends the run before (its shell and views go).
  sr::shell::Ads& start(Stage& stage, Platform& platform,
                        void (*registerSounds)(Sound&) = registerGameSounds);

  // Steps plugged into each new shell after the areas' (tests give the shell steps of their own
  // with it).
  SharedFn<void(sr::shell::Ads&)> extraPlugIn;

  // The run started last.
  MyVar& state() { return state_; }
  sr::shell::Ads& shell();
  services::Services& services() { return areas_.services(); }
  inventory::Bar& bar() { return areas_.bar(); }
  rooms::Context& rooms() { return areas_.rooms(); }

 private:
  void makeShell(View& root);

  Library library_;
  ArtRegistry art_;
  MyVar state_;
  game::Areas areas_;
  sr::shell::Ads* shell_ = nullptr;  // the shell of the run started last; its root owns it
  Stage* stage_ = nullptr;
  Platform* platform_ = nullptr;
};

}  // namespace sr
