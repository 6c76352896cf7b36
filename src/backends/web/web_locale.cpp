/*
 * Moves the text pack, the browser's languages and the player's kept choice from the page's
 * SrTexts into C++, and sends language codes back. Texts coming in pass through Module.srHeldText,
 * so each is taken right after the call that fills it.
 */
#include "backends/web/web_locale.h"

#include <emscripten.h>

#include "backends/web/held_text.h"
#include "engine/log.h"

EM_JS(int, sr_js_text_pack, (), {
  const text = SrTexts.packText();
  Module.srHeldText = text;
  return text == null ? -1 : lengthBytesUTF8(text);
});
// The list crosses as one text with a newline between languages, which deviceLanguages() splits
// again; no languages gives an empty text of length 0.
EM_JS(int, sr_js_device_languages, (), {
  const text = SrTexts.deviceLanguages().join('\n');
  Module.srHeldText = text;
  return lengthBytesUTF8(text);
});
EM_JS(int, sr_js_kept_language, (), {
  const text = SrTexts.kept();
  Module.srHeldText = text;
  return lengthBytesUTF8(text);
});
EM_JS(void, sr_js_keep_language, (const char* code), { SrTexts.keep(UTF8ToString(code)); });
EM_JS(void, sr_js_speak, (const char* code), { SrTexts.use(UTF8ToString(code)); });

namespace sr::web {

std::string WebLocale::languagePack() {
  std::optional<std::string> pack = takeHeldText(sr_js_text_pack());
  if (!pack) {
    debugLog("languages: the page has no text pack");
    // An empty JSON object stands in for the missing pack, so the caller still receives JSON.
    return "{}";
  }
  return *pack;
}

std::vector<std::string> WebLocale::deviceLanguages() const {
  std::vector<std::string> out;
  std::string all = takeHeldText(sr_js_device_languages()).value_or("");
  std::size_t at = 0;
  while (at < all.size()) {
    std::size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    // Empty pieces are skipped: "en\n\nde" gives "en" and "de", the last piece ending at the end
    // of the text.
    if (end > at) out.push_back(all.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

std::string WebLocale::keptLanguage() const {
  return takeHeldText(sr_js_kept_language()).value_or("");
}

void WebLocale::keepLanguage(const std::string& code) { sr_js_keep_language(code.c_str()); }
void WebLocale::speak(const std::string& code) { sr_js_speak(code.c_str()); }

}  // namespace sr::web
