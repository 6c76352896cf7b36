#pragma once
// The scripted-play runner: reads commands, one a line, and drives the headless app.
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/game_art.h"
#include "backends/headless/headless_platform.h"
#include "backends/native/file_store.h"
#include "backends/native/svg_renderer.h"
#include "play_app.h"

namespace sr::play {

// The longest `wait`: one day of virtual time.
inline constexpr double kLongestWaitMs = 24 * 60 * 60 * 1000.0;

struct Options {
  std::string storePath;  // empty: a fresh temporary file
  std::string arch = "ARM";
  bool servicesOffered = true;
  bool networkOn = true;
  std::filesystem::path shotsDir = ".";
  // The outcome of the start-up's interstitial and video requests (default: they fill).
  std::optional<Outcome> startupAds, startupVideo;
  std::filesystem::path artDir = SR_ART_DIR;  // the SVG pictures
  bool debugLabels = false;                   // draw views' names and frame counters
  std::string language;  // the device's language (a code of text/); empty: none, English
};

class Runner {
 public:
  explicit Runner(Options options);
  ~Runner();
  // Runs a whole script; returns the exit status (0, or 1 after printing `line N: ...`).
  int run(std::istream& script, std::ostream& out, std::ostream& err);
  // Writes every sound of the game as WAV files into `dir` (made if missing); the exit status
  // (0, or 1 after printing what failed).
  int writeSounds(const std::filesystem::path& dir, std::ostream& err);

  // One line of a script; a command that fails throws (CommandError, with what went wrong).
  void perform(const std::string& line);
  // The value at a state path, as `expect` reads it.
  nlohmann::json value(const std::string& path);
  Stage& stage() { return app_->stage(); }
  const MyVar& progress() { return app_->progress(); }
  HeadlessPlatform& platform() { return *platform_; }

 private:
  void start();
  void stopApp();
  void execute(const std::vector<std::string>& words, std::ostream& out);
  nlohmann::json dump();
  nlohmann::json drawnText(const std::string& id);

  Options options_;
  std::filesystem::path tempDir_;
  std::unique_ptr<FileStore> store_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<PlayApp> app_;
  ArtSettings art_;
  SvgRenderer pictures_;
  std::optional<RatingMemory> ratingMemory_;  // set once the first run of the app ended
  std::string keptLanguage_;                  // the player's choice, kept across restarts
};

}  // namespace sr::play
