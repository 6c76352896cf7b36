#include "backends/desktop/desktop_platform.h"

#include <cstdlib>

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

}  // namespace

DesktopPlatform::DesktopPlatform(const std::string& storeName, WindowControl window,
                                 WindowDisplay display)
    : store_(openStore(storeName + ".json")),
      browser_(pagesBase()),
      lifecycle_(std::move(window), machineArchitecture()),
      display_(openStore("display.json"), std::move(display)),
      locale_(display_.settings(), SR_TEXT_DIR,
              environmentLanguages([](const char* name) { return std::getenv(name); })),
      platform_{sound_,    *store_, browser_, network_,   lifecycle_, ads_,
                videoAds_, rating_, display_, announcer_, locale_} {}

void DesktopPlatform::LogAnnouncer::announce(const std::string& line) {
  debugLog("announce: " + line);
}

}  // namespace sr::desktop
