/*
 * Reads the device's language from an environment lookup, the language pack from a folder, and the
 * player's choice from a settings store that it borrows and flushes on each change.
 */
#include "backends/desktop/desktop_locale.h"

#include <utility>
#include <variant>

#include "backends/native/language_folder.h"

namespace sr::desktop {

namespace {
constexpr const char* kLanguage = "language";
}  // namespace

std::vector<std::string> environmentLanguages(SharedFn<const char*(const char* name)> lookup) {
  // The first variable that is set and not empty decides alone: LC_ALL=C with LANG=de_DE gives an
  // empty list, not German.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    if (!value || !*value) continue;
    const std::string locale = value;
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
    return {locale};
  }
  return {};
}

DesktopLocale::DesktopLocale(KeyValueStore& settings, std::filesystem::path folder,
                             std::vector<std::string> device)
    : settings_(settings), folder_(std::move(folder)), device_(std::move(device)) {}

std::string DesktopLocale::languagePack() { return readLanguageFolder(folder_); }

std::string DesktopLocale::keptLanguage() const {
  std::optional<StoreValue> value = settings_.get(kLanguage);
  // An entry of another type counts as no choice, with the same empty string as a missing one.
  const std::string* code = value ? std::get_if<std::string>(&*value) : nullptr;
  return code ? *code : std::string();
}

void DesktopLocale::keepLanguage(const std::string& code) {
  settings_.put(kLanguage, code);
  settings_.flush();
}

}  // namespace sr::desktop
