#include "shell/areas.h"

#include "shell/ads.h"

namespace sr::shell {

// Each area adds one call to each function below, e.g. `registerInventorySymbols(library);`.
void registerAreaSymbols(Library&) {}

// E.g. `plugInServices(shell);`: fills shell.hooks.services and keeps its state in
// shell.part<...>().
void plugInAreas(Ads&) {}

}  // namespace sr::shell
