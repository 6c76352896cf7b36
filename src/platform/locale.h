#pragma once
// The game's languages: the texts of every language it has, the device's own languages, and
// the player's choice, which the platform keeps beside its other settings (outside the
// progress record, so Play does not clear it).
#include <string>
#include <vector>

namespace sr {

class Locale {
 public:
  virtual ~Locale() = default;
  // Every language's texts as one JSON object: language code -> (text id -> text).
  virtual std::string languagePack() = 0;
  // The device's languages, most wanted first, as the device names them ("de-DE", "pt_BR.UTF-8").
  virtual std::vector<std::string> deviceLanguages() const = 0;
  // The player's choice of language, "" while none was made.
  virtual std::string keptLanguage() const = 0;
  virtual void keepLanguage(const std::string& code) = 0;
  // The language the game now speaks (a page marks its text and its live region with it).
  virtual void speak(const std::string& code) = 0;
};

}  // namespace sr
