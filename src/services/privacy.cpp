#include "services/privacy.h"

#include "services/settings.h"
#include "shell/ads.h"

namespace sr::services {

void registerPrivacySymbols(Library& library) {
  library.add({.name = "privacy_btn", .construct = [](View& link) {
                 link.setCue(1, [](View& v) { v.on(TouchKind::Press, PrivacyFun); });
               }});
}

void PrivacyFun(View& link) { shell::shellOf(link).platform().browser.open(kPrivacyPageUrl); }

}  // namespace sr::services
