#pragma once
// The scripted-play runner: reads commands, one a line, and drives the headless app.
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/game_art.h"
#include "platform/headless/file_store.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/svg_renderer.h"
#include "play_app.h"

namespace sr::play {

struct Options {
  std::string storePath;  // empty: a fresh temporary file
  std::string arch = "ARM";
  bool servicesOffered = true;
  bool networkOn = true;
  std::filesystem::path shotsDir = ".";
  std::filesystem::path artDir = SR_ART_DIR;  // the SVG pictures
  bool debugLabels = false;                   // draw views' names and frame counters
};

class Runner {
 public:
  explicit Runner(Options options);
  ~Runner();
  // Runs a whole script; returns the exit status (0, or 1 after printing `line N: ...`).
  int run(std::istream& script, std::ostream& out, std::ostream& err);

 private:
  void start();
  void stopApp();
  void execute(const std::vector<std::string>& words, std::ostream& out);
  nlohmann::json value(const std::string& path);
  nlohmann::json dump();

  Options options_;
  std::filesystem::path tempDir_;
  std::unique_ptr<FileStore> store_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<PlayApp> app_;
  ArtSettings art_;
  SvgRenderer pictures_;
};

}  // namespace sr::play
