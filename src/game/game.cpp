/*
 * Builds the library and art once, then starts runs on a stage. Setting the root leads to
 * makeShell through the callback given to registerScreens, so platform and state must be in place
 * beforehand.
 */
#include "game/game.h"

#include <cassert>
#include <memory>

#include "art/game_art.h"
#include "game/areas.h"
#include "shell/language.h"
#include "shell/screens.h"

namespace sr {

Game::Game(const ArtSettings& art) {
  sr::shell::registerScreens(library_, [this](View& root) { makeShell(root); });
  areas_.registerSymbols(library_);
  registerGameArt(art_, art);
}

void Game::makeShell(View& root) {
  assert(platform_);
  auto owned = std::make_unique<sr::shell::Ads>(root, *platform_, state_);
  // Taken before the move, which leaves `owned` null; the root owns the shell from then on.
  sr::shell::Ads& ads = *owned;
  root.setBehaviour(std::move(owned));
  shell_ = &ads;
  areas_.attach(ads);
  if (extraPlugIn) extraPlugIn(ads);
  ads.construct();
}

sr::shell::Ads& Game::start(Stage& stage, Platform& platform, void (*registerSounds)(Sound&)) {
  stage_ = &stage;
  platform_ = &platform;
  state_ = MyVar{};
  // The fresh MyVar has replaced the old one, so the store is linked again on every start.
  state_.so = &platform.store;
  registerSounds(platform.sound);
  sr::shell::speakPlayersLanguage(platform.locale);
  stage.setRoot("Ads", "Ads");
  return shell();
}

sr::shell::Ads& Game::shell() {
  assert(shell_ && stage_ && stage_->root());
  return *shell_;
}

}  // namespace sr
