#pragma once
// The web's languages: the pack of texts the page fetched (text/pack.json), the browser's
// languages (navigator.languages), the player's choice in its own localStorage item beside the
// page's other settings, and the language marked on the page and its live region.
#include "platform/locale.h"

namespace sr::web {

class WebLocale final : public Locale {
 public:
  std::string languagePack() override;
  std::vector<std::string> deviceLanguages() const override;
  std::string keptLanguage() const override;
  void keepLanguage(const std::string& code) override;
  void speak(const std::string& code) override;
};

}  // namespace sr::web
