// sevenrooms-play: drives the headless game from a script (a file or standard input).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "backends/native/language_folder.h"
#include "content/texts.h"
#include "runner.h"

namespace {

constexpr const char* kUsage =
    "usage: sevenrooms-play [--store FILE] [--arch NAME] [--services house|none]\n"
    "                       [--network on|off] [--shots DIR] [--ads fill|fail|refuse]\n"
    "                       [--video fill|fail|refuse] [--art DIR] [--debug-labels]\n"
    "                       [--lang CODE] [SCRIPT]\n"
    "       sevenrooms-play --sounds DIR    (writes every sound as a WAV file and ends)\n";

// Returns the exit status for a wrong call, so main can report and leave in a single statement.
int usage(const std::string& problem) {
  std::cerr << "sevenrooms-play: " << problem << '\n' << kUsage;
  return 2;
}

std::optional<sr::Outcome> outcome(const std::string& word) {
  if (word == "fill") return sr::Outcome::Fill;
  if (word == "fail") return sr::Outcome::Fail;
  if (word == "refuse") return sr::Outcome::Refuse;
  return std::nullopt;
}

// The error code overload keeps a missing or unreadable path from throwing; such a path, like an
// empty one, is simply not a folder.
bool isFolder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

}  // namespace

int main(int argc, char** argv) {
  sr::play::Options options;
  std::string script;
  std::string soundsDir;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto valueOf = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--store") {
      if (!valueOf(options.storePath)) return usage("--store needs a file");
    } else if (arg == "--arch") {
      if (!valueOf(options.arch) || options.arch.empty()) return usage("--arch needs a name");
    } else if (arg == "--services") {
      if (!valueOf(v) || (v != "house" && v != "none")) return usage("--services is house or none");
      options.servicesOffered = v == "house";
    } else if (arg == "--network") {
      if (!valueOf(v) || (v != "on" && v != "off")) return usage("--network is on or off");
      options.networkOn = v == "on";
    } else if (arg == "--ads" || arg == "--video") {
      auto& into = arg == "--ads" ? options.startupAds : options.startupVideo;
      if (!valueOf(v) || !(into = outcome(v))) return usage(arg + " is fill, fail or refuse");
    } else if (arg == "--shots") {
      if (!valueOf(v)) return usage("--shots needs a folder");
      options.shotsDir = v;
    } else if (arg == "--art") {
      if (!valueOf(v)) return usage("--art needs a folder");
      options.artDir = v;
    } else if (arg == "--lang") {
      if (!valueOf(options.language)) return usage("--lang needs a language code");
      sr::content::Texts languages;
      languages.load(sr::readLanguageFolder(SR_TEXT_DIR));
      if (!languages.has(options.language)) {
        std::string known;
        for (const std::string& code : languages.languages()) known += " " + code;
        return usage("--lang: the game has no language '" + options.language + "' (it has" + known +
                     ")");
      }
    } else if (arg == "--debug-labels") {
      options.debugLabels = true;
    } else if (arg == "--sounds") {
      if (!valueOf(soundsDir) || soundsDir.empty()) return usage("--sounds needs a folder");
    } else if (arg.starts_with("-") && arg != "-") {
      return usage("unknown option " + arg);
    } else if (script.empty()) {
      script = arg;
    } else {
      return usage("only one script can be given");
    }
  }

  if (isFolder(options.storePath)) return usage("the store " + options.storePath + " is a folder");
  if (!soundsDir.empty()) {
    if (!script.empty()) return usage("--sounds takes no script");
    return sr::play::Runner(options).writeSounds(soundsDir, std::cerr);
  }
  if (isFolder(script)) return usage("the script " + script + " is a folder");
  std::ifstream file;
  if (!script.empty() && script != "-") {
    file.open(script);
    if (!file) return usage("cannot read " + script);
  }
  sr::play::Runner runner(options);
  return runner.run(file.is_open() ? static_cast<std::istream&>(file) : std::cin, std::cout,
                    std::cerr);
}
