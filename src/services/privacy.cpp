/*
 * Gives the privacy link a press handler on its first frame that opens the privacy page in the
 * browser.
 */
#include "services/privacy.h"

#include "engine/symbol_table.h"
#include "services/services.h"
#include "services/settings.h"

namespace sr::services {

void registerPrivacySymbols(Library& library, Services& services) {
  addSymbol(library, {.name = "privacy_btn"}).construct = [&services](View& link) {
    link.setCue(1, [&services](View& v) {
      v.on(TouchKind::Press, [&services](View&) { PrivacyFun(services); });
    });
  };
}

// The address is built at each press, so it follows the current language.
void PrivacyFun(Services& services) { services.platform().browser.open(privacyAddress()); }

}  // namespace sr::services
