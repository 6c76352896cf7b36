/*
 * Copies the text waiting in Module.srHeldText into a C++ string and clears the slot; a negative
 * length returns nothing without calling the page.
 */
#include "backends/web/held_text.h"

#include <emscripten.h>

EM_JS(void, sr_js_take_text, (char* out, int size), {
  stringToUTF8(Module.srHeldText, out, size);
  Module.srHeldText = null;
});

namespace sr::web {

std::optional<std::string> takeHeldText(int length) {
  if (length < 0) return std::nullopt;
  // One byte more than the text, because stringToUTF8 writes a closing zero within the size it is
  // given: length 3 takes 4 bytes, then shrinks to 3.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  sr_js_take_text(text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace sr::web
