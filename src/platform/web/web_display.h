#pragma once
// The page's fit of the stage (web/page.js), which keeps the setting in localStorage.
#include "platform/display.h"

namespace sr::web {

class WebDisplay final : public Display {
 public:
  bool keepsProportions() const override;
  void keepProportions(bool on) override;
};

}  // namespace sr::web
