/*
 * Ends a failed table check for good, so a caller needs no code after the call.
 */
#include "content/content_error.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/log.h"

namespace sr::content {

void contentError(const std::string& what) {
#if defined(__cpp_exceptions)
  throw std::invalid_argument(what);
#else
  debugLog("content error: " + what);
  std::abort();
#endif
}

}  // namespace sr::content
