/*
 * Registers a room's outer symbol and passes taps on its back button to the manager. The frame-1
 * cue hides the button and attaches the tap handler; a tap then climbs from the button to the
 * enclosing RoomFrame, whose dfun has the manager end the zoom view.
 */
#include "rooms/room_frame.h"

#include <string>

#include "rooms/hotspot_manager.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

// down_num is cleared first, so endFun runs with it already at 0.
void RoomFrame::dfun() {
  ctx_.playSound("Button");
  ctx_.state().down_num = 0;
  View* dor = frame_.expectChild("dor");
  if (Manager* m = dor ? dor->expectBehaviour<Manager>() : nullptr) m->endFun();
}

RoomFrame* roomFrameOf(View& v) {
  // The search starts at `v` itself, so passing the frame's own view finds it too.
  for (View* p = &v; p; p = p->parent()) {
    if (auto* f = p->behaviour<RoomFrame>()) return f;
  }
  return nullptr;
}

void registerRoomFrame(Library& library, int room, Context& ctx) {
  std::string name = "room" + std::to_string(room);
  library.add({.name = name,
               .children = {{"dor", name + ".dor", 1, 1, 0, 0},
                            {"Down_btn", "room_back_btn", 1, 1, 400, 446}},
               .construct = [&ctx](View& v) {
                 v.setBehaviour(std::make_unique<RoomFrame>(v, ctx));
                 v.setCue(1, [](View& self) {
                   self.stop();
                   View* back = self.expectChild("Down_btn");
                   if (!back) return;
                   back->visible = false;
                   back->on(TouchKind::Tap, [](View& b) {
                     if (RoomFrame* frame = roomFrameOf(b)) frame->dfun();
                   });
                 });
               }});
}

}  // namespace sr::rooms
