// sevenrooms-play: drives the headless game from a script (a file or standard input).
#include <fstream>
#include <iostream>
#include <string>

#include "runner.h"

namespace {

constexpr const char* kUsage =
    "usage: sevenrooms-play [--store FILE] [--arch NAME] [--services house|none]\n"
    "                       [--network on|off] [--shots DIR] [--art DIR] [--debug-labels]\n"
    "                       [SCRIPT]\n";

int usage(const std::string& problem) {
  std::cerr << "sevenrooms-play: " << problem << '\n' << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  sr::play::Options options;
  std::string script;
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
    } else if (arg == "--shots") {
      if (!valueOf(v)) return usage("--shots needs a folder");
      options.shotsDir = v;
    } else if (arg == "--art") {
      if (!valueOf(v)) return usage("--art needs a folder");
      options.artDir = v;
    } else if (arg == "--debug-labels") {
      options.debugLabels = true;
    } else if (arg.starts_with("-") && arg != "-") {
      return usage("unknown option " + arg);
    } else if (script.empty()) {
      script = arg;
    } else {
      return usage("only one script can be given");
    }
  }

  std::ifstream file;
  if (!script.empty() && script != "-") {
    file.open(script);
    if (!file) return usage("cannot read " + script);
  }
  sr::play::Runner runner(options);
  return runner.run(file.is_open() ? static_cast<std::istream&>(file) : std::cin, std::cout,
                    std::cerr);
}
