/*
 * Joins the `.json` files of one folder into the text of a single JSON object, keyed by file name
 * without extension. Each file is parsed only as a check; its original text is what goes into the
 * result.
 */
#include "backends/native/language_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/json.h"
#include "engine/log.h"

namespace sr {

std::string readLanguageFolder(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (ec) debugLog("languages: cannot read " + dir.string() + ": " + ec.message());
  // Directory iteration has no defined order, so sorting gives the same pack for the same files.
  std::sort(files.begin(), files.end());
  std::string pack = "{";
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      debugLog("languages: cannot read " + file.string());
      continue;
    }
    std::optional<json::Value> value = json::parse(text);
    if (!value || value->type != json::Value::Type::Object) {
      debugLog("languages: " + file.string() + " is not a JSON object of texts; left out");
      continue;
    }
    // A length above 1 means an entry follows the opening brace, so leaving out the first file
    // leaves no stray comma.
    if (pack.size() > 1) pack += ",\n";
    pack += json::quote(file.stem().string()) + ": " + text;
  }
  return pack + "}";
}

}  // namespace sr
