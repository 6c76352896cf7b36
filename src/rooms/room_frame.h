#pragma once
// The room frame "room<r>" of a room screen: the manager `dor` and the back button `Down_btn`
// that closes the open zoom view.
#include "engine/symbol.h"
#include "engine/view.h"
#include "rooms/context.h"

namespace sr::rooms {

class RoomFrame final : public Behaviour {
 public:
  RoomFrame(View& frame, Context& ctx) : frame_(frame), ctx_(ctx) {}
  View& view() { return frame_; }
  View* backButton() { return frame_.expectChild("Down_btn"); }
  // The room's back button `Down_btn`: closes the open zoom view through the manager's endFun
  // (a dial lock's close-up has a dfun of its own, for its own back button).
  void dfun();

 private:
  View& frame_;
  Context& ctx_;
};

// The room frame holding `v`, or null outside a room.
RoomFrame* roomFrameOf(View& v);

// Registers "room<r>": the manager "room<r>.dor" (registered apart) and the back button.
void registerRoomFrame(Library& library, int room, Context& ctx);

}  // namespace sr::rooms
