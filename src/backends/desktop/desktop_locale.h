#pragma once
// The desktop's languages: the language files of the text folder, the device's language from
// the environment (LC_ALL, else LC_MESSAGES, else LANG, as the C library reads them), and the
// player's choice kept in the display settings file beside the fit of the stage.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/shared_fn.h"
#include "platform/key_value_store.h"
#include "platform/locale.h"

namespace sr::desktop {

// The device's language as the environment names it, read through `lookup` (getenv's
// answer, or null): none for an unset, empty, "C" or "POSIX" locale.
std::vector<std::string> environmentLanguages(SharedFn<const char*(const char* name)> lookup);

class DesktopLocale final : public Locale {
 public:
  // `settings` must outlive the locale.
  DesktopLocale(KeyValueStore& settings, std::filesystem::path folder,
                std::vector<std::string> device);

  std::string languagePack() override;
  std::vector<std::string> deviceLanguages() const override { return device_; }
  std::string keptLanguage() const override;
  void keepLanguage(const std::string& code) override;
  void speak(const std::string&) override {}

 private:
  KeyValueStore& settings_;
  std::filesystem::path folder_;
  std::vector<std::string> device_;
};

}  // namespace sr::desktop
