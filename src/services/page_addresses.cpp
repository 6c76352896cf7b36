// The pages beside the game, in the language the game speaks.
#include "content/texts.h"
#include "services/settings.h"

namespace sr::services {

std::string walkthroughAddress() {
  const std::string& code = content::texts().current();
  return code == content::kEnglish ? my_VIDEO_ID : my_VIDEO_ID + code + "/";
}

std::string privacyAddress() {
  return std::string(kPrivacyPageUrl) + "?lang=" + content::texts().current();
}

}  // namespace sr::services
