/*
 * Fetches the art pack's index text from the page and parses it into Pictures; without a text the
 * result is empty and the game goes on without pictures.
 */
#include "backends/web/page_art.h"

#include <emscripten.h>

#include "backends/web/held_text.h"
#include "engine/log.h"
#include "engine/picture_index.h"

EM_JS(int, sr_js_art_index, (), {
  const text = SrPictures.indexText();
  Module.srHeldText = text;
  return text == null ? -1 : lengthBytesUTF8(text);
});

namespace sr::web {

Pictures pageArt() {
  std::optional<std::string> index = takeHeldText(sr_js_art_index());
  if (!index) {
    debugLog("art: the page has no art pack; the game is drawn without pictures");
    return {};
  }
  return readPictureIndex(*index);
}

}  // namespace sr::web
