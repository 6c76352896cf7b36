#pragma once
// The announcer of the web page: the line goes to the page's live region, which a screen
// reader reads out.
#include "platform/announcer.h"

namespace sr::web {

class WebAnnouncer final : public Announcer {
 public:
  void announce(const std::string& line) override;
};

}  // namespace sr::web
