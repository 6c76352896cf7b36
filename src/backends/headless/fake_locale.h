#pragma once
// The headless languages: the language files of a folder (the repository's text/ unless told
// otherwise), the device's languages as the run sets them, and the player's choice kept in
// memory for as long as the platform lives.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "backends/native/language_folder.h"
#include "platform/locale.h"

namespace sr {

class FakeLocale final : public Locale {
 public:
  explicit FakeLocale(std::vector<std::string> device = {},
                      std::filesystem::path folder = SR_TEXT_DIR)
      : device_(std::move(device)), folder_(std::move(folder)) {}

  std::string languagePack() override { return readLanguageFolder(folder_); }
  std::vector<std::string> deviceLanguages() const override { return device_; }
  std::string keptLanguage() const override { return kept_; }
  void keepLanguage(const std::string& code) override { kept_ = code; }
  void speak(const std::string& code) override { spoken_ = code; }

  // The language the game speaks, as it last said.
  const std::string& spoken() const { return spoken_; }
  void setDeviceLanguages(std::vector<std::string> device) { device_ = std::move(device); }
  void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

 private:
  std::vector<std::string> device_;
  std::filesystem::path folder_;
  std::string kept_;
  std::string spoken_;
};

}  // namespace sr
