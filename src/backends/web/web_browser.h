#pragma once
// The browser: a web address opens in a new tab, detached from the game's page.
#include "platform/browser.h"

namespace sr::web {

class WebBrowser final : public Browser {
 public:
  // Only http, https and mailto addresses open; any other is refused and logged.
  void open(const std::string& url) override;
};

}  // namespace sr::web
