#pragma once
// What the runner drives: one run of the app on a headless platform.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/game_art.h"
#include "engine/art.h"
#include "engine/stage.h"
#include "engine/symbol.h"
#include "platform/platform.h"
#include "state/my_var.h"

namespace sr::play {

class Driver;

class PlayApp {
 public:
  virtual ~PlayApp() = default;
  virtual Stage& stage() = 0;
  // The game's state store.
  virtual const MyVar& progress() = 0;
  // The value at a state path this app knows ("MyVar.score", "screen"...), or nothing.
  virtual std::optional<nlohmann::json> state(const std::string& path) = 0;
  // The app's own part of `dump`.
  virtual nlohmann::json dump() = 0;
  // Runs one of the app's own commands; false when `name` is not one of them.
  virtual bool command(const std::string& name, const std::vector<std::string>& args,
                       Driver& driver) = 0;
};

// Starts the game on a platform, with its pictures.
std::unique_ptr<PlayApp> startApp(Platform& platform, const ArtSettings& art);

}  // namespace sr::play
