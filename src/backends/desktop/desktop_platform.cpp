#include "backends/desktop/desktop_platform.h"

#include <chrono>

#include "backends/desktop/data_folder.h"
#include "backends/desktop/page_address.h"
#include "backends/native/file_store.h"
#include "engine/log.h"
#include "platform/memory_store.h"

namespace sr::desktop {

namespace {

// A JSON file of the data folder, or memory only where there is none.
std::unique_ptr<KeyValueStore> openStore(const std::string& fileName) {
  if (std::optional<std::string> path = dataFilePath(fileName)) {
    return std::make_unique<FileStore>(*path);
  }
  return std::make_unique<MemoryStore>();
}

long long wallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::string& storeName, WindowControl window,
                                 WindowDisplay display, XdgBrowser::Launcher launcher)
    : store_(openStore(storeName + ".json")),
      browser_(pagesBase(), launcher ? std::move(launcher) : XdgBrowser::Launcher(spawnProgram)),
      lifecycle_(std::move(window), machineArchitecture()),
      ratingStore_(openStore(storeName + ".rating.json")),
      rating_(network_, browser_, *ratingStore_, wallClockMs,
              [this](const RatingPrompt& prompt) { ratingDialog_ = prompt; }),
      display_(openStore("display.json"), std::move(display)),
      platform_{sound_, *store_,   browser_, network_, lifecycle_,
                ads_,   videoAds_, rating_,  display_, announcer_} {}

void DesktopPlatform::LogAnnouncer::announce(const std::string& line) {
  debugLog("announce: " + line);
}

}  // namespace sr::desktop
