/*
 * Logs the message before aborting, since abort never returns.
 */
#include "engine/fault.h"

#include <cstdlib>

#include "engine/log.h"

namespace sr {

void stopOnFault(const std::string& what) {
  debugLog("fault: " + what);
  std::abort();
}

}  // namespace sr
