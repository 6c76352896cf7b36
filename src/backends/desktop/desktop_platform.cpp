#include "backends/desktop/desktop_platform.h"

#include <chrono>
#include <cstdlib>

#include "backends/desktop/data_folder.h"
#include "backends/desktop/page_address.h"
#include "backends/native/file_store.h"
#include "engine/log.h"
#include "platform/memory_store.h"

namespace sr::desktop {

namespace {

// Where there is no data folder: play goes on, but no forced write keeps anything.
class UnkeptStore final : public MemoryStore {
 public:
  bool flush() override {
    debugLog("progress store: there is no data folder; nothing is kept");
    return false;
  }
};

// A JSON file of the data folder, or memory only where there is none.
std::unique_ptr<KeyValueStore> openStore(const std::string& fileName) {
  if (std::optional<std::string> path = dataFilePath(fileName)) {
    return std::make_unique<FileStore>(*path);
  }
  return std::make_unique<UnkeptStore>();
}

// The progress store, claimed for this window; `elsewhere` tells whether another window has it.
std::unique_ptr<KeyValueStore> openProgressStore(const std::string& fileName, bool& elsewhere) {
  std::optional<std::string> path = dataFilePath(fileName);
  if (!path) return std::make_unique<UnkeptStore>();
  auto store = std::make_unique<FileStore>(*path);
  elsewhere = !store->claim();
  return store;
}

long long wallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::string& storeName, WindowControl window,
                                 WindowDisplay display, XdgBrowser::Launcher launcher)
    : store_(openProgressStore(storeName + ".json", openElsewhere_)),
      browser_(pagesBase(), launcher ? std::move(launcher) : XdgBrowser::Launcher(spawnProgram)),
      lifecycle_(std::move(window), machineArchitecture()),
      ratingStore_(openStore(storeName + ".rating.json")),
      rating_(network_, browser_, *ratingStore_, wallClockMs, {}),
      display_(openStore("display.json"), std::move(display)),
      locale_(display_.settings(), SR_TEXT_DIR,
              environmentLanguages([](const char* name) { return std::getenv(name); })),
      platform_{sound_,    *store_, browser_, network_,   lifecycle_, ads_,
                videoAds_, rating_, display_, announcer_, locale_} {}

void DesktopPlatform::LogAnnouncer::announce(const std::string& line) {
  debugLog("announce: " + line);
}

}  // namespace sr::desktop
