#include "backends/web/present.h"

#include <emscripten.h>

#include <vector>

// The page's `Module.srPresent(commands, strings)` draws the frame; the Float32Array it
// receives is a view of the heap that is only valid during the call.
EM_JS(void, sr_js_present,
      (const float* commands, int count, const char* const* strings, int stringCount), {
        if (!Module.srPresent) return;
        const texts = [];
        for (let i = 0; i < stringCount; ++i) {
          texts.push(UTF8ToString(HEAPU32[(strings >> 2) + i]));
        }
        Module.srPresent(HEAPF32.subarray(commands >> 2, (commands >> 2) + count), texts);
      });

namespace sr::web {

void present(const Canvas& canvas) {
  std::vector<const char*> strings;
  strings.reserve(canvas.strings().size());
  for (const std::string& s : canvas.strings()) strings.push_back(s.c_str());
  sr_js_present(canvas.buffer().data(), static_cast<int>(canvas.buffer().size()), strings.data(),
                static_cast<int>(strings.size()));
}

}  // namespace sr::web
