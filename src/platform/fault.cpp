/*
 * Logs first, since abort() ends the process without returning.
 */
#include "platform/fault.h"

#include <cstdlib>

#include "platform/log.h"

namespace sr {

void stopOnFault(const std::string& what) {
  debugLog("fault: " + what);
  std::abort();
}

}  // namespace sr
