#pragma once
// The page's fit of the stage (web/page.js), which keeps the setting in localStorage, and the
// page's full screen (web/page-services.js), asked for within the tap that wants it since a
// browser grants it only in answer to a gesture.
#include "platform/display.h"
#include "platform/event_slot.h"

namespace sr::web {

class WebDisplay final : public Display {
 public:
  bool keepsProportions() const override;
  void keepProportions(bool on) override;

  bool offersFullScreen() const override;
  bool fullScreen() const override;
  void setFullScreen(bool on) override;
  void onFullScreenChange(SharedFn<void()> handler) override { changed_.set(std::move(handler)); }

  // The page entered or left full screen.
  void fullScreenChanged() { changed_(); }

 private:
  EventSlot<> changed_;
};

}  // namespace sr::web
