/*
 * Holds the texts as one table per language and finds them by id, falling back to English. A pack
 * must be loaded before a language can be chosen, since a choice is accepted only for a code
 * already in the tables. Lookups return views into those tables, so loading a language again can
 * leave earlier views dangling.
 */
#include "content/texts.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"

namespace sr::content {

namespace {

// A language tag or locale name in the form "ll-CC", lower case: "de_DE.UTF-8@euro" is "de-de".
std::string normalised(std::string_view tag) {
  std::string out;
  for (char c : tag) {
    if (c == '.' || c == '@') break;
    out += c == '_' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

// The part before the first hyphen: "pt_BR" gives "pt", and a tag without a hyphen is returned
// whole.
std::string primary(std::string_view tag) {
  std::string n = normalised(tag);
  return n.substr(0, n.find('-'));
}

}  // namespace

// Bad entries are skipped one by one, so a faulty text costs only itself. A language loaded before
// is replaced whole, not merged, and still counts in the result.
int Texts::load(std::string_view pack) {
  std::optional<json::Value> all = json::parse(pack);
  if (!all || all->type != json::Value::Type::Object) {
    debugLog("languages: the text pack is not a JSON object; no language added");
    return 0;
  }
  int added = 0;
  for (const json::Member& language : all->members) {
    if (language.value.type != json::Value::Type::Object || language.key.empty()) {
      debugLog("languages: '" + language.key + "' is not an object of texts; left out");
      continue;
    }
    Table table;
    for (const json::Member& entry : language.value.members) {
      if (entry.value.type != json::Value::Type::Text) {
        debugLog("languages: " + language.key + " text '" + entry.key + "' is not a string");
        continue;
      }
      table[entry.key] = entry.value.text;
    }
    languages_[language.key] = std::move(table);
    ++added;
  }
  return added;
}

std::vector<std::string> Texts::languages() const {
  std::vector<std::string> out;
  for (const auto& [code, table] : languages_) out.push_back(code);
  return out;
}

bool Texts::has(std::string_view code) const { return languages_.contains(code); }

void Texts::use(std::string_view code) {
  if (has(code)) current_ = std::string(code);
}

// An id missing from both tables gives an empty view, the same as a text that is itself empty.
std::string_view Texts::text(std::string_view code, std::string_view id) const {
  for (std::string_view c : {code, kEnglish}) {
    auto language = languages_.find(c);
    if (language == languages_.end()) continue;
    auto entry = language->second.find(id);
    if (entry != language->second.end()) return entry->second;
  }
  return {};
}

std::string_view Texts::text(std::string_view id) const { return text(current_, id); }

std::string Texts::format(
    std::string_view id,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) const {
  std::string out(text(id));
  for (const auto& [key, value] : values) {
    const std::string mark = "{" + std::string(key) + "}";
    // The search resumes after the inserted value, so a value containing its own mark cannot loop
    // forever. Later pairs do scan text inserted by earlier ones.
    for (std::size_t at = out.find(mark); at != std::string::npos;
         at = out.find(mark, at + value.size())) {
      out.replace(at, mark.size(), value);
    }
  }
  return out;
}

std::vector<std::string> Texts::ids(std::string_view code) const {
  std::vector<std::string> out;
  auto language = languages_.find(code);
  if (language == languages_.end()) return out;
  for (const auto& [id, text] : language->second) out.push_back(id);
  return out;
}

Texts& texts() {
  static Texts table;
  return table;
}

// The device's order outranks exactness: with "de" and "fr-FR" loaded, a device list of "de-AT",
// "fr-FR" gives "de". English is the last resort even if it is not loaded.
std::string pickLanguage(const Texts& texts, std::string_view kept,
                         const std::vector<std::string>& device) {
  if (!kept.empty() && texts.has(kept)) return std::string(kept);
  const std::vector<std::string> codes = texts.languages();
  for (const std::string& wanted : device) {
    for (const std::string& code : codes) {
      if (normalised(code) == normalised(wanted)) return code;
    }
    for (const std::string& code : codes) {
      if (!primary(wanted).empty() && primary(code) == primary(wanted)) return code;
    }
  }
  return std::string(kEnglish);
}

std::string nextLanguage(const Texts& texts, std::string_view code) {
  const std::vector<std::string> codes = texts.languages();
  if (codes.empty()) return std::string(code);
  auto at = std::find(codes.begin(), codes.end(), code);
  // The end test must come first, as it keeps the increment off an end iterator. An unknown code
  // and the last one both lead to the first.
  if (at == codes.end() || ++at == codes.end()) return codes.front();
  return *at;
}

}  // namespace sr::content
