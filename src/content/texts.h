#pragma once
// The game's texts in every language it has, keyed by stable ids ("button.play", "item.7"):
// the words on its screens and the names of the house. Each language is one file of the text
// folder (text/<code>.json); the platform hands them over as one pack. A text a language lacks
// is the English one.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sr::content {

inline constexpr std::string_view kEnglish = "en";

class Texts {
 public:
  // Adds each language of a pack (a JSON object of code -> object of id -> text), replacing a
  // language of the same code; a pack or language that is not of that form, and any text
  // that is not a string, is left out with a debug log line. The languages added.
  int load(std::string_view pack);

  // The language codes, in order (the menu steps through them so).
  std::vector<std::string> languages() const;
  bool has(std::string_view code) const;
  // The language in use (English at first); an unknown code changes nothing.
  const std::string& current() const { return current_; }
  void use(std::string_view code);

  // The text of `id` in the language in use, else in English, else "".
  std::string_view text(std::string_view id) const;
  std::string_view text(std::string_view code, std::string_view id) const;
  // The text with each `{key}` replaced by its value.
  std::string format(
      std::string_view id,
      std::initializer_list<std::pair<std::string_view, std::string_view>> values) const;
  // Every id of a language.
  std::vector<std::string> ids(std::string_view code) const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Table, std::less<>> languages_;
  std::string current_{kEnglish};
};

// The game's one table of texts.
Texts& texts();

// The language the game speaks: the player's kept choice where there is such a language; else
// the first of the device's languages there is, matched whole ("pt-BR") or by its first part
// ("de-AT", "de_DE.UTF-8": "de"; "pt-PT": "pt-BR"); else English.
std::string pickLanguage(const Texts& texts, std::string_view kept,
                         const std::vector<std::string>& device);
// The language after `code` in the menu's order, back to the first after the last.
std::string nextLanguage(const Texts& texts, std::string_view code);

}  // namespace sr::content
